#pragma once
// The image size dialog without widgets: the proportion rules, always from
// the picture's present size, and the check of a size typed.
#include <QSize>
#include <QString>

namespace korbelle {

class ImageSizeModel {
public:
    explicit ImageSizeModel(QSize picture) : m_picture(picture) {}

    // The other side for one typed, keeping the picture's proportions
    // (halves to even); a side of 0 gives 0, and an empty picture nothing
    // to divide by: 0.
    int HeightForWidth(double width) const;
    int WidthForHeight(double height) const;

    // Whether a size may be given to the picture (1 to 32767 a side, at
    // most 64 megapixels).
    static bool Acceptable(QSize size);
    // The message for one that may not.
    static QString RefusedMessage();

private:
    QSize m_picture;
};

} // namespace korbelle
