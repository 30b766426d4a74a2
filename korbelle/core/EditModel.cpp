#include "korbelle/core/EditModel.h"

#include "korbelle/core/PictureDocument.h"

#include <QPainter>

namespace korbelle {

EditStates EditMenuStates(bool windowActive, bool selectionFloats, bool clipboardHasPicture)
{
    EditStates s;
    s.PasteSpecial = clipboardHasPicture;
    if (!windowActive)
        return s;
    s.Undo = s.Cut = s.Copy = s.SelectAll = true;
    s.ClearSelection = selectionFloats;
    s.Paste = clipboardHasPicture;
    return s;
}

QImage ClipboardLayer(const QImage &picture)
{
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        return QImage();
    if (!picture.hasAlphaChannel()) {
        QImage out = picture.convertToFormat(QImage::Format_RGB32);
        out.setDotsPerMeterX(PictureDocument::DotsPerMeter);
        out.setDotsPerMeterY(PictureDocument::DotsPerMeter);
        return out;
    }
    QImage out = PictureDocument::BlankLayer(picture.size(), 0x00FFFFFF);
    if (out.isNull())
        return out;
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    p.end();
    return out;
}

} // namespace korbelle
