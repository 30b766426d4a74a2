#pragma once
// The folder list behind the folder tree: the sub-folders of one folder, by
// name. Hidden folders (names beginning with ".") are left out, as a folder
// picker shows them; links to folders count as folders. The order is by name,
// ignoring case first, so that "apple" and "Apple" stay together.
#include <QString>
#include <QStringList>
#include <optional>

// The names of the sub-folders of `folder`; nothing when it cannot be read.
std::optional<QStringList> ListSubfolders(const QString &folder);
