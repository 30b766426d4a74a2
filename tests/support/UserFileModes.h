#pragma once
// What the programs keep for the user, as a test after a start of a real
// program sees it: the settings folder ($XDG_CONFIG_HOME/Quorvane), the
// data folder ($XDG_DATA_HOME/Quorvane) and what lies in them (the browser's
// profile folder itself, not what the engine keeps inside it), and the
// programs' own entries in $XDG_RUNTIME_DIR. Each is one line: its place
// below the XDG folder ("config/Quorvane/Quorvane.conf", "data/Quorvane",
// "runtime/quorvane") and its mode ("0600"), sorted. All of them should be
// the user's alone: 0700 folders, 0600 files.
#include <QStringList>

namespace support {

QStringList UserFileModes();

// The lines of UserFileModes() whose mode lets others in at all.
QStringList OpenToOthers(const QStringList &modes);

} // namespace support
