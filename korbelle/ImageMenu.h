#pragma once
// The main window's Image menu: Flip Horizontal and Flip Vertical on the
// active picture (or its floating selection), Image Size and Image Palette.
// Invert Image (Ctrl+I) and Make Greyscale are there but hidden and do
// nothing. Opening the menu enables the items with a picture window active.
#include <QObject>

class QAction;
class QMenu;

namespace korbelle {

class ImageMenu : public QObject {
    Q_OBJECT
public:
    explicit ImageMenu(QMenu *menu, QObject *parent = nullptr);

    QAction *FlipHorizontal, *FlipVertical, *split009, *InvertImage, *GreyScalemenu, *split010, *ImageSize,
        *ImagePalette;

    void Image_Click(); // the menu opens
    void FlipHorizontal_Click();
    void FlipVertical_Click();
    void ImageSize_Click();
    void ImagePalette_Click();
};

} // namespace korbelle
