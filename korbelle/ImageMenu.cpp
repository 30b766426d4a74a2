#include "korbelle/ImageMenu.h"

#include "common/FormUtilities.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PaletteWindow.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/actions/FlipCommand.h"
#include "korbelle/frmSize.h"

#include <QAction>
#include <QMenu>

namespace korbelle {

ImageMenu::ImageMenu(QMenu *menu, QObject *parent) : QObject(parent)
{
    AddMenuItem(menu, FlipHorizontal, "FlipHorizontal", QStringLiteral("Flip &Horizontal"));
    AddMenuItem(menu, FlipVertical, "FlipVertical", QStringLiteral("Flip &Vertical"));
    split009 = menu->addSeparator();
    split009->setObjectName(QStringLiteral("split009"));
    split009->setVisible(false);
    AddMenuItem(menu, InvertImage, "InvertImage", QStringLiteral("&Invert Image"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    AddMenuItem(menu, GreyScalemenu, "GreyScalemenu", QStringLiteral("Make &Greyscale"));
    // Never shown, and no command behind them.
    for (QAction *hidden : {InvertImage, GreyScalemenu}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    split010 = menu->addSeparator();
    split010->setObjectName(QStringLiteral("split010"));
    AddMenuItem(menu, ImageSize, "ImageSize", QStringLiteral("Image &Size"));
    AddMenuItem(menu, ImagePalette, "ImagePalette", QStringLiteral("Image Palette"));
    connect(menu, &QMenu::aboutToShow, this, &ImageMenu::Image_Click);
    connect(FlipHorizontal, &QAction::triggered, this, &ImageMenu::FlipHorizontal_Click);
    connect(FlipVertical, &QAction::triggered, this, &ImageMenu::FlipVertical_Click);
    connect(ImageSize, &QAction::triggered, this, &ImageMenu::ImageSize_Click);
    connect(ImagePalette, &QAction::triggered, this, &ImageMenu::ImagePalette_Click);
}

void ImageMenu::Image_Click()
{
    const bool active = Windows().ActivePaintWindow() != nullptr;
    for (QAction *a : {FlipHorizontal, FlipVertical, InvertImage, ImageSize, ImagePalette, GreyScalemenu})
        a->setEnabled(active);
}

void ImageMenu::FlipHorizontal_Click()
{
    if (PictureWindow *window = Windows().ActivePaintWindow())
        FlipCommand(true).execute(window->document());
}

void ImageMenu::FlipVertical_Click()
{
    if (PictureWindow *window = Windows().ActivePaintWindow())
        FlipCommand(false).execute(window->document());
}

void ImageMenu::ImageSize_Click()
{
    if (Windows().ActivePaintWindow())
        ShowImageSizeDialog();
}

void ImageMenu::ImagePalette_Click()
{
    Palette().Show();
}

} // namespace korbelle
