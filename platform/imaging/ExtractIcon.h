#pragma once
// The icons of a program, a library or an icon file, as the icon tool shows
// them: how many the file holds and one of them as a 32 x 32 picture with
// its transparency. Only a regular file is read: it is mapped read-only and
// only the parts the icons need are touched.
#include <QImage>
#include <QString>

namespace imaging {

// The number of icons in the file; 0 for a file without (or one that is no
// regular, readable file).
int ExtractIconCount(const QString &path);

// Icon `index` (from 0): its 32 x 32 image with the most bits per pixel,
// else the image of the nearest size scaled smoothly to 32 x 32; a null
// image when the file has no such icon or the icon no readable image.
QImage ExtractIcon(const QString &path, int index);

} // namespace imaging
