#include "quorvane/DeleteVerify.h"

#include "common/FormUtilities.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/core/MediaModule.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace quorvane {

namespace {

std::unique_ptr<ui::LabelControl> MakeLabel(ui::SurfaceWidget *on, int left, int top, int width, int height)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    label->move(left, top, width, height);
    return label;
}

} // namespace

DeleteVerify::DeleteVerify()
{
    setObjectName(QStringLiteral("DeleteVerify"));
    setBorderStyle(ui::border::None);
    setKeyPreview(true);
    Move(0, 0, DesignWidth, DesignHeight);

    AddCaptionStrip(this, DesignWidth, QStringLiteral(" Delete Media File"), Label3, Label2, Label4);

    MsgIcon = std::make_unique<ui::ImageControl>(this);
    MsgIcon->setStretch(true);
    MsgIcon->move(240, 570, 480, 480);
    MsgIcon->setPicture(QuestionIcon());

    MsgText = MakeLabel(this, 975, 570, 2895, 240);
    MsgText->setCaption(QStringLiteral("Are you sure you wish to delete this file?"));
    // One line however wide the fonts here are.
    MsgText->setAutoSize(true);
    Label1 = MakeLabel(this, 960, 930, 1050, 195);
    Label1->setCaption(QStringLiteral("Delete Option:"));
    for (ui::LabelControl *text : {MsgText.get(), Label1.get()}) {
        text->setBackOpaque(false);
        text->setForeColor(RGB(0, 0, 0));
    }

    const struct {
        const char *caption;
        int top, width;
    } options[] = {{"Move to Trash", 930, 1815}, {"Delete completely", 1170, 1575}, {"Wipe file space", 1410, 1455}};
    for (int i = 0; i < 3; ++i) {
        dOption[i] = new QRadioButton(QString::fromLatin1(options[i].caption), this);
        dOption[i]->setObjectName(QStringLiteral("dOption%1").arg(i));
        dOption[i]->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
        dOption[i]->setAutoFillBackground(true);
        dOption[i]->setBackgroundRole(QPalette::Window);
        PlaceControl(dOption[i], 2040, options[i].top, options[i].width, 195);
    }
    // Nothing more than this is promised: the medium may keep copies.
    dOption[2]->setToolTip(
        QStringLiteral("Overwrites the file three times, then deletes it. Copies may remain on SSDs, on journaling or "
                       "copy-on-write file systems and in backups."));

    const char *captions[] = {"&Yes", "&No"};
    for (int i = 0; i < 2; ++i) {
        MsgButton[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        MsgButton[i]->setObjectName(QStringLiteral("MsgButton%1").arg(i));
        MsgButton[i]->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
        PlaceControl(MsgButton[i], 960 + 1200 * i, 1830, 1095, 375);
        connect(MsgButton[i], &QPushButton::clicked, this, [this, i] { MsgButton_Click(i); });
    }
    MsgButton[0]->setDefault(true);
    setTabOrder(dOption[0], dOption[1]);
    setTabOrder(dOption[1], dOption[2]);
    setTabOrder(dOption[2], MsgButton[0]);
    setTabOrder(MsgButton[0], MsgButton[1]);
}

DeleteVerify::~DeleteVerify() = default;

QImage DeleteVerify::QuestionIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 90, 0), 1));
    painter.setBrush(QColor(0, 160, 0));
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont font = OriginalFont(QStringLiteral("Arial"), 16, true);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    return icon;
}

void DeleteVerify::Form_Load()
{
    CentreOnMainWindow(this);
    PaintDialog(this, {MsgButton[0], MsgButton[1]});
    // The option buttons take the colour of the gradient behind them.
    const Colour behind[] = {RGB(153, 153, 153), RGB(123, 123, 123), RGB(95, 95, 95)};
    for (int i = 0; i < 3; ++i)
        TintControl(dOption[i], QPalette::Window, behind[i]);
    // A value of no option (set outside the program) shows the first.
    const QString stored = GetSetting(keys::DeleteOption);
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (stored == QString::number(i))
            chosen = i;
    dOption[chosen]->setChecked(true);
}

void DeleteVerify::Form_Activate()
{
    Windows().SuspendThumbnailWheel();
}

void DeleteVerify::MsgButton_Click(int index)
{
    const QString caption = MsgButton[std::clamp(index, 0, 1)]->text();
    if (caption == QLatin1String("&Yes")) {
        int chosen = 0;
        for (int i = 2; i >= 0; --i)
            if (dOption[i]->isChecked())
                chosen = i;
        SaveSetting(keys::DeleteOption, QString::number(chosen));
        ConfirmAnswer = 6;
        Unload();
    } else if (caption == QLatin1String("&No")) {
        ConfirmAnswer = 7;
        Unload();
    }
}

void DeleteVerify::Form_KeyDown(int &keyCode, int &shift)
{
    if (keyCode == vk::Escape) {
        keyCode = 0;
        ConfirmAnswer = 2;
        const bool exitProgram = shift == vk::ShiftMask;
        if (exitProgram)
            ExitRequested = true;
        Unload();
        if (exitProgram)
            Windows().UnloadMainWindow();
        return;
    }
    if (keyCode == vk::Return) {
        // Enter presses the button that has the focus, else the default one.
        keyCode = 0;
        MsgButton_Click(focusWidget() == MsgButton[1] ? 1 : 0);
        return;
    }
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
