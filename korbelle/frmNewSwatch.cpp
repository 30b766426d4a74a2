#include "korbelle/frmNewSwatch.h"

#include "common/MsgBoxEnhanced.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/SwatchPanel.h"
#include "korbelle/core/DrawingState.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/PictureBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korbelle {

namespace {

constexpr int Exclamation = 48;

} // namespace

frmNewSwatch::frmNewSwatch()
{
    setObjectName(QStringLiteral("frmNewSwatch"));
    setCaption(QStringLiteral(" New Swatch"));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);
    setFixedSize(3825 / 15, 1125 / 15);
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8);

    SwatchColor = new ui::PictureBox(this);
    SwatchColor->setObjectName(QStringLiteral("SwatchColor"));
    SwatchColor->setProperty("index", 0);
    SwatchColor->setScaleMode(ui::ScaleMode::Pixels);
    SwatchColor->setAutoRedraw(true);
    SwatchColor->setBorderStyle(1);
    SwatchColor->setGeometry(4, 4, 585 / 15, 555 / 15);

    Label1 = new QLabel(QStringLiteral("Enter the name for the new swatch:"), this);
    Label1->setFont(font);
    Label1->setGeometry(48, 4, 203, 14);
    txtSwatch = new QLineEdit(this);
    txtSwatch->setObjectName(QStringLiteral("txtSwatch"));
    txtSwatch->setMaxLength(MaxNameLength);
    txtSwatch->setGeometry(48, 20, 203, 21);
    connect(txtSwatch, &QLineEdit::returnPressed, this, [this] { ConfirmSwatch(0); });

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(0, 44, width(), 2);
    const char *captions[] = {"&OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("index", i);
        button->setGeometry(i == 0 ? 111 : 183, 49, 68, 22);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[size_t(i)] = button;
    }
    Command1[0]->setDefault(true);
}

frmNewSwatch::~frmNewSwatch() = default;

void frmNewSwatch::Form_Load()
{
    if (MainForm *main = MainForm::instance()) {
        const double left = main->Left() + main->Width() - Width() - 90;
        const double top = main->InfoFrame->y() * double(twips::perPixelY()) + main->Top() + TitleBarHeight + 630;
        Move(left, top);
    }
    SwatchColor->setBackColor(Drawing().SelColor[0]);
    txtSwatch->setFocus();
}

void frmNewSwatch::Form_KeyDown(int &keyCode, int &shift)
{
    CloseOnEscape(this, keyCode, shift);
}

void frmNewSwatch::Form_QueryUnload(int &, int) {}

void frmNewSwatch::Command1_Click(int index)
{
    ConfirmSwatch(index);
}

void frmNewSwatch::ConfirmSwatch(int index)
{
    if (index == 0) {
        const QString name = txtSwatch->text();
        if (name.isEmpty()) {
            // The dialog stays for a name.
            GlobalMsgBox().MsgBox(QStringLiteral("You have to enter a name for the swatch."), Exclamation,
                                  QStringLiteral("Name required"));
            return;
        }
        // The colour shown: the main window stays disabled meanwhile.
        if (SwatchPanel *swatches = TheSwatchPanel())
            swatches->AddSwatch(Drawing().SelColor[0], name);
    }
    Unload();
}

} // namespace korbelle
