#include "korbelle/frmSize.h"

#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/ImageSizeModel.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/actions/ResizeCommand.h"
#include "platform/settings/Settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace korbelle {

namespace {

constexpr int Exclamation = 48;

Ciferra *sizeBox(QWidget *parent, const char *name)
{
    auto *box = new Ciferra(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->initNew();
    box->setFormat(QStringLiteral("#####0"));
    box->setPositiveOnly(true);
    box->setFixedSize(72, 21);
    return box;
}

QSize ActivePictureSize()
{
    PictureWindow *window = Windows().ActivePaintWindow();
    return window ? window->document().pictureSize() : QSize();
}

// A box's number as a side: whole, and 0 for anything not a finite number.
int Side(double value)
{
    return std::isfinite(value) ? int(std::clamp(std::round(value), -1.0, 1e9)) : 0;
}

} // namespace

frmSize::frmSize()
{
    setObjectName(QStringLiteral("frmSize"));
    setCaption(QStringLiteral(" Image Size"));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    Label1[2] = new QLabel(QStringLiteral("Width:"), this);
    Label1[1] = new QLabel(QStringLiteral("Height:"), this);
    txtWidth = sizeBox(this, "txtWidth");
    txtHeight = sizeBox(this, "txtHeight");
    Constrain = new QLabel(QStringLiteral("]"), this);
    Constrain->setObjectName(QStringLiteral("Constrain"));
    grid->addWidget(Label1[2], 0, 0);
    grid->addWidget(txtWidth, 0, 1);
    grid->addWidget(Label1[1], 1, 0);
    grid->addWidget(txtHeight, 1, 1);
    grid->addWidget(Constrain, 0, 2, 2, 1);
    layout->addLayout(grid);
    Check1 = new QCheckBox(QStringLiteral("Retain proportions?"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::clicked, this, &frmSize::Check1_Click);
    layout->addWidget(Check1);
    Command1 = AddOkCancel(layout, [this](int i) { Command1_Click(i); });
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtWidth->KeyUp.connect([this](int &, int &) { txtWidth_KeyUp(); });
    txtHeight->KeyUp.connect([this](int &, int &) { txtHeight_KeyUp(); });
    Constrain->hide();
}

frmSize::~frmSize() = default;

void frmSize::Form_Load()
{
    Form_Activate();
    // Only the stored "1" ticks the box.
    Check1->setChecked(GetSetting(keys::ImageKeepProportions) == QLatin1String("1"));
    Constrain->setVisible(Check1->isChecked());
}

void frmSize::Form_Activate()
{
    if (ui::Form *main = MainWindow())
        Move(main->Left(), main->Top());
}

void frmSize::Check1_Click()
{
    const bool keep = Check1->isChecked();
    SaveSetting(keys::ImageKeepProportions, keep ? QStringLiteral("1") : QStringLiteral("0"));
    Constrain->setVisible(keep);
    if (keep)
        txtHeight->setValue(ImageSizeModel(ActivePictureSize()).HeightForWidth(txtWidth->value()));
}

void frmSize::txtWidth_KeyUp()
{
    if (Check1->isChecked())
        txtHeight->setValue(ImageSizeModel(ActivePictureSize()).HeightForWidth(txtWidth->value()));
}

void frmSize::txtHeight_KeyUp()
{
    if (Check1->isChecked())
        txtWidth->setValue(ImageSizeModel(ActivePictureSize()).WidthForHeight(txtHeight->value()));
}

void frmSize::Command1_Click(int index)
{
    if (index == 1) {
        PictureWindow *window = Windows().ActivePaintWindow();
        const QSize size(Side(txtWidth->value()), Side(txtHeight->value()));
        if (!ImageSizeModel::Acceptable(size)) {
            // The dialog stays for another size.
            GlobalMsgBox().MsgBox(ImageSizeModel::RefusedMessage(), Exclamation, QStringLiteral("Korbelle"));
            return;
        }
        if (window && !ResizeCommand(size).execute(window->document()))
            GlobalMsgBox().MsgBox(ImageSizeModel::RefusedMessage(), Exclamation, QStringLiteral("Korbelle"));
    }
    CloseDialog();
}

void frmSize::Form_KeyDown(int &keyCode, int &shift)
{
    const int key = keyCode;
    CloseOnEscape(this, key, shift);
}

void ShowImageSizeDialog()
{
    ui::Form *main = MainWindow();
    const QSize picture = ActivePictureSize();
    if (main)
        main->setEnabled(false);
    auto *dialog = qobject_cast<frmSize *>(Windows().LoadWindow(KorbelleWindow::frmSize));
    if (!dialog) {
        if (main)
            main->setEnabled(true);
        return;
    }
    dialog->txtWidth->setValue(picture.width());
    dialog->txtHeight->setValue(picture.height());
    dialog->Show(false);
}

} // namespace korbelle
