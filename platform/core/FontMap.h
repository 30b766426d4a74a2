#pragma once
// The programs name the fonts of their original system ("MS Sans Serif",
// "Arial", "Comic Sans MS" ...); these map them to installed families.
#include <QFont>
#include <QString>

// The installed family that stands in for `name`; a name that is not one of
// the original fonts is returned unchanged.
QString InstalledFontFamily(const QString &name);

// A font of the original name and size in points, mapped to an installed family.
QFont OriginalFont(const QString &name, double pointSize, bool bold = false, bool italic = false,
                   bool underline = false);
