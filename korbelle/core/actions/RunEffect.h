#pragma once
// The outside effect programs: every program file of the program folder's
// Effects becomes an item of the Effects menu. A run hands the active
// picture (or its floating selection) to the program as a BMP file in a
// folder of the run's own, waits for the program to end, and reads the file
// back as untrusted bytes: the format from its content, the picture limits
// checked on its header. A program that deletes the file cancels.
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace korbelle {

class PictureDocument;

struct Effect {
    QString fileName; // as it lies in the folder ("blur.exe")
    QString caption;  // the menu item's caption ("Blur")
    QString path;     // the program's absolute path
};

// The effect programs of a folder: regular files the user may run, whose
// real path lies inside the folder (links out, folders and others are left
// out), sorted by name ignoring case. None for a folder that is not there.
std::vector<Effect> ListEffects(const QString &folder);
// The caption of an effect file: the name less one trailing ".exe" (any
// case), its first letter upper case, each "&" doubled (shown as itself).
QString EffectCaption(const QString &fileName);
// The rotating effect ("rotate", any case, with or without ".exe"), whose
// result may change the picture's size and goes to a new window.
bool IsRotateEffect(const QString &fileName);
// The name of the run's picture file: the file name less one ".exe", then ".bmp".
QString EffectPictureName(const QString &fileName);

enum class EffectEnd {
    Finished,   // the program ran and ended
    NotStarted, // it could not be started
    Stopped,    // it was ended from here (the program closes)
};

// Starts the program by its absolute path with the file as its one
// argument (no shell) and waits for it, the event loop running meanwhile.
EffectEnd RunEffectProgram(const QString &program, const QString &file);
// Ends the program a run waits for (terminated, killed two seconds on);
// the run answers Stopped. Nothing when none runs.
void StopRunningEffect();
// Whether a run is waiting for its program.
bool EffectRunning();

// What the program left: the picture, or nothing (the file gone or no picture).
std::optional<QImage> ReadEffectResult(const QString &file);

// Puts the result into the layer it was taken from (the floating selection
// while its frame shows, else the picture), at its top-left corner, the
// layer keeping its size; takes the undo copy of that layer first, marks
// the picture changed and redraws the view.
void ApplyEffectResult(PictureDocument &doc, const QImage &result);

} // namespace korbelle
