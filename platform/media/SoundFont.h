#pragma once
// The software synthesiser that plays MIDI files (.mid, .midi, .rmi): the
// fluidsynth module of libVLC with a General MIDI sound font. The font is
// looked for as sounds/sf2/default-GM.sf2, else sounds/sf2/FluidR3_GM.sf2,
// in the data folders ($XDG_DATA_DIRS, by default /usr/local/share and
// /usr/share); the module in libVLC's plugin folder ($VLC_PLUGIN_PATH, else
// the one libVLC was built with).
#include <QString>

namespace media {

// The sound font's path; empty when there is none.
QString SoundFontPath();

// libVLC's fluidsynth module is installed.
bool SynthesiserModuleInstalled();

// MIDI files can be played: the module and a font are both there.
bool MidiSynthesiserAvailable();

} // namespace media
