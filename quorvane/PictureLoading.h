#pragma once
// The album program's one way from a picture file to a picture on screen.
// The road is chosen by the first three letters of the file's extension
// (imaging::LoaderFor): the picture decoder and the imaging road decode the
// file once; the standard road first checks that the file can be opened
// (and that a JPEG is complete), then tries it twice. Every road decodes
// straight into an image: the clipboard is never used.
#include <QImage>
#include <QString>

namespace ui {
class PictureBox;
}

namespace quorvane {

// Puts the whole picture of the file into `target` and answers true; when
// the file cannot be read it puts the invalid-picture image there instead
// and answers false. Never fails otherwise. `frameCount`, when given, gets
// the file's count of frames (pages), 0 when it cannot be read.
bool LoadPictureFile(const QString &path, ui::PictureBox &target, int *frameCount = nullptr);

// The invalid-picture image: the thumbnail window's InvalidImage while it is
// loaded, else the same drawing.
QImage InvalidPicture();

// The drawings of a cell without a picture of its own: a deleted file (a red
// cross) and a file that cannot be read (an exclamation mark).
QImage StandInPicture(bool deleted);

} // namespace quorvane
