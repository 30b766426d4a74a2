#include "quorvane/PictureLoading.h"

#include "common/Paths.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"

#include <QPainter>

namespace quorvane {

bool LoadPictureFile(const QString &path, ui::PictureBox &target, int *frameCount)
{
    imaging::Picture picture;
    if (imaging::LoaderFor(path) == imaging::Loader::Standard) {
        // The standard loader of the original could fail once where a
        // second read succeeded; it keeps its two tries.
        if (JpegComplete(path)) {
            for (int attempt = 0; attempt < 2 && !picture.ok; ++attempt)
                picture = imaging::Decode(path);
        }
    } else {
        picture = imaging::Decode(path);
    }
    if (frameCount)
        *frameCount = picture.ok ? picture.frameCount : 0;
    if (picture.ok) {
        target.setPicture(picture.image);
        return true;
    }
    target.setPicture(InvalidPicture());
    return false;
}

QImage InvalidPicture()
{
    if (Thumbnails *thumbnails = Windows().ThumbnailsWindow())
        return thumbnails->InvalidImage->picture();
    return StandInPicture(false);
}

QImage StandInPicture(bool deleted)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 12, 48, 40));
    if (deleted) {
        p.setPen(QPen(QColor(200, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 20), QPointF(46, 44));
        p.drawLine(QPointF(46, 20), QPointF(18, 44));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(32, 29), 8, 8);
        p.setBrush(QColor(236, 236, 236));
        p.drawRect(QRectF(29, 24, 6, 7));
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(32, 44), 3, 3);
    }
    return image;
}

} // namespace quorvane
