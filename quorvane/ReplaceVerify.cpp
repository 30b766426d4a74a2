#include "quorvane/ReplaceVerify.h"

#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/DeleteVerify.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QPainter>
#include <QPushButton>

namespace quorvane {

namespace {

constexpr int Yes = 6, No = 7, Cancelled = 2;

// `picture` scaled to fit a square of `side` pixels, centred on a clear one.
QImage Fitted(const QImage &picture, int side)
{
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (picture.isNull())
        return canvas;
    const QImage scaled = picture.width() > side || picture.height() > side
                              ? picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : picture;
    QPainter painter(&canvas);
    painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    return canvas;
}

} // namespace

ReplaceVerify::ReplaceVerify()
{
    setObjectName(QStringLiteral("ReplaceVerify"));
    setBorderStyle(ui::border::None);
    setKeyPreview(true);
    Move(0, 0, DesignWidth, DesignHeight);

    AddCaptionStrip(this, DesignWidth, QStringLiteral(" Replace Media File"), Label3, Label2, Label4);

    MsgIcon = std::make_unique<ui::ImageControl>(this);
    MsgIcon->setStretch(true);
    MsgIcon->move(240, 570, 480, 480);
    MsgIcon->setPicture(DeleteVerify::QuestionIcon());

    auto text = [this](int left, int top, int width, int height) {
        auto label = std::make_unique<ui::LabelControl>(this);
        label->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
        label->setBackOpaque(false);
        label->setForeColor(RGB(0, 0, 0));
        label->move(left, top, width, height);
        return label;
    };
    MsgText = text(975, 570, 4740, 240);
    MsgText->setCaption(QStringLiteral("A file with the same name already exists in the destination folder."));
    MsgText->setAutoSize(true);
    MsgQuestion = text(975, 3795, 2100, 240);
    MsgQuestion->setCaption(QStringLiteral("Do you wish to replace this file?"));
    MsgQuestion->setAutoSize(true);
    // Low on the gradient, where it is dark.
    MsgQuestion->setForeColor(RGB(255, 255, 255));

    const int side = twips::toPixelsX(PictureSide);
    for (ui::PictureBox **box : {&TargetPicture, &SourcePicture}) {
        *box = new ui::PictureBox(this);
        (*box)->setObjectName(box == &TargetPicture ? QStringLiteral("TargetPicture")
                                                    : QStringLiteral("SourcePicture"));
        (*box)->setAttribute(Qt::WA_TranslucentBackground);
        (*box)->resize(side, side);
    }
    PlaceControl(TargetPicture, 975, 960, PictureSide, PictureSide);
    PlaceControl(SourcePicture, 975, 2355, PictureSide, PictureSide);
    TargetInfo = text(2370, 960, 3345, PictureSide);
    SourceInfo = text(2370, 2355, 3345, PictureSide);
    for (ui::LabelControl *info : {TargetInfo.get(), SourceInfo.get()})
        info->setWordWrap(true);

    const char *captions[] = {"&Yes", "&No"};
    for (int i = 0; i < 2; ++i) {
        MsgButton[i] = AddButton(this, QStringLiteral("MsgButton%1").arg(i), QString::fromLatin1(captions[i]),
                                 3345 + 1200 * i, 3720, 1095);
        connect(MsgButton[i], &QPushButton::clicked, this, [this, i] { MsgButton_Click(i); });
    }
    MsgButton[0]->setDefault(true);
    setTabOrder(MsgButton[0], MsgButton[1]);
}

ReplaceVerify::~ReplaceVerify() = default;

void ReplaceVerify::ShowFile(const QString &path, ui::PictureBox *picture, ui::LabelControl &info)
{
    const int side = twips::toPixelsX(PictureSide);
    QImage shown;
    switch (MediaKind(path).unicode()) {
    case 'P':
    case 'I':
    case 'C': {
        // The whole picture is read off screen, then fitted; an unreadable
        // one shows the invalid-picture icon.
        ui::PictureBox whole;
        whole.setAutoSize(true);
        LoadPictureFile(path, whole);
        shown = whole.picture();
        break;
    }
    case 'V': shown = Thumbnails::ListIcon(true); break;
    case 'A': shown = Thumbnails::ListIcon(false); break;
    default: shown = InvalidPicture(); break;
    }
    picture->setPicture(Fitted(shown, side));
    info.setCaption(BuildFileInfoText(FileNamePart(path), path).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ReplaceVerify::Form_Load()
{
    // Whatever closes the dialog but its own Yes and Esc says No.
    ConfirmAnswer = No;
    CentreOnMainWindow(this);
    PaintDialog(this, {MsgButton[0], MsgButton[1]});
    ShowFile(ReplaceTargetPath, TargetPicture, *TargetInfo);
    ShowFile(ReplaceSourcePath, SourcePicture, *SourceInfo);
}

void ReplaceVerify::MsgButton_Click(int index)
{
    ConfirmAnswer = index == 0 ? Yes : No;
    Unload();
}

void ReplaceVerify::Form_KeyDown(int &keyCode, int &shift)
{
    if (keyCode == vk::Escape && (shift == 0 || shift == vk::ShiftMask)) {
        keyCode = 0;
        if (shift == 0) {
            ConfirmAnswer = Cancelled;
            Unload();
            return;
        }
        // Shift+Esc ends the program: nothing is replaced.
        ExitRequested = true;
        Unload();
        Windows().UnloadMainWindow();
        return;
    }
    if (keyCode == vk::F1 && shift == 0) {
        keyCode = 0;
        Unload();
        if (Windows().HelpButtonEnabled())
            Windows().HelpButton_Click();
        return;
    }
    if (keyCode == vk::Return && shift == 0) {
        // Enter presses the button that has the focus, else the default one.
        keyCode = 0;
        MsgButton_Click(focusWidget() == MsgButton[1] ? 1 : 0);
        return;
    }
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
