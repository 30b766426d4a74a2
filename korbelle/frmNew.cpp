#include "korbelle/frmNew.h"

#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "controls/Ciferra.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/core/KeyCodes.h"
#include "platform/settings/Settings.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace korbelle {

namespace {

Ciferra *sideBox(QWidget *parent, const char *name)
{
    auto *box = new Ciferra(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->initNew();
    box->setFormat(QStringLiteral("#####0"));
    box->setPositiveOnly(true);
    box->setMinValue(frmNew::MinSide);
    box->setMaxValue(frmNew::MaxSide);
    box->setUseMaxMinValues(true);
    box->setFixedSize(72, 21);
    return box;
}

} // namespace

frmNew::frmNew()
{
    setObjectName(QStringLiteral("frmNew"));
    setCaption(QStringLiteral(" New Image"));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);

    auto *layout = new QVBoxLayout(this);
    auto *nameRow = new QHBoxLayout;
    Label1[0] = new QLabel(QStringLiteral("Name:"), this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->installEventFilter(this);
    nameRow->addWidget(Label1[0]);
    nameRow->addWidget(txtName, 1);
    layout->addLayout(nameRow);

    auto *frames = new QHBoxLayout;
    Frame1 = new QGroupBox(QStringLiteral("Size"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *size = new QGridLayout(Frame1);
    Label1[2] = new QLabel(QStringLiteral("Width:"), Frame1);
    Label1[1] = new QLabel(QStringLiteral("Height:"), Frame1);
    txtWidth = sideBox(Frame1, "txtWidth");
    txtHeight = sideBox(Frame1, "txtHeight");
    size->addWidget(Label1[2], 0, 0);
    size->addWidget(txtWidth, 0, 1);
    size->addWidget(Label1[1], 1, 0);
    size->addWidget(txtHeight, 1, 1);
    Frame2 = new QGroupBox(QStringLiteral("Background"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *background = new QVBoxLayout(Frame2);
    const char *const colours[] = {"White", "Foreground", "Background"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(colours[i]), Frame2);
        Option1[i]->setObjectName(QStringLiteral("Option1"));
        Option1[i]->setProperty("index", i);
        background->addWidget(Option1[i]);
    }
    frames->addWidget(Frame1);
    frames->addWidget(Frame2);
    layout->addLayout(frames);

    Command1 = AddOkCancel(layout, [this](int i) { Command1_Click(i); });
    Command2 = new QPushButton(QStringLiteral("&Save As Default Settings"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command2, &QPushButton::clicked, this, &frmNew::Command2_Click);
    layout->addWidget(Command2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmNew::~frmNew() = default;

int frmNew::BoundedSide(double value)
{
    if (!std::isfinite(value))
        return MinSide;
    return int(std::clamp(std::round(value), double(MinSide), double(MaxSide)));
}

void frmNew::Form_Load()
{
    if (ui::Form *main = MainWindow())
        Move(main->Left(), main->Top());
    txtName->setText(GetSetting(keys::NewImageTitle));
    txtHeight->setValue(BoundedSide(SettingNumber(keys::NewImageHeight)));
    txtWidth->setValue(BoundedSide(SettingNumber(keys::NewImageWidth)));
    const int background = std::clamp(int(SettingNumber(keys::ImageDefaultBackground)), 0, 2);
    Option1[background]->setChecked(true);
}

int frmNew::ChosenBackground() const
{
    for (int i = 0; i < 3; ++i) {
        if (Option1[i]->isChecked())
            return i;
    }
    return 0;
}

void frmNew::Command1_Click(int index)
{
    if (index == 1) {
        // Every value the boxes hold is bounded again here: an empty box is 1.
        const QSize size(BoundedSide(txtWidth->value()), BoundedSide(txtHeight->value()));
        const int background = ChosenBackground();
        const Colour colour = background == 1   ? Drawing().SelColor[0]
                              : background == 2 ? Drawing().SelColor[1]
                                                : RGB(255, 255, 255);
        // The main window first takes its child: a disabled one activates none.
        GiveMainWindowBack();
        if (PictureWindow *window = Windows().NewPaintWindow()) {
            // The box's bounds keep the size within the picture limits.
            (void)window->document().newPicture(size, colour);
            window->setTag(txtName->text());
            window->setCaption(txtName->text() + QStringLiteral(" - 100%"));
            window->Form_Resize();
            window->Show();
        }
    }
    CloseDialog();
}

void frmNew::Command2_Click()
{
    SaveSetting(keys::NewImageTitle, txtName->text());
    SaveSetting(keys::NewImageHeight, QString::number(BoundedSide(txtHeight->value())));
    SaveSetting(keys::NewImageWidth, QString::number(BoundedSide(txtWidth->value())));
    SaveSetting(keys::ImageDefaultBackground, QString::number(ChosenBackground()));
}

void frmNew::Form_KeyDown(int &keyCode, int &shift)
{
    if (keyCode == vk::Return) {
        // Enter presses the button that has the focus, else the default one, OK.
        keyCode = 0;
        QWidget *focused = focusWidget();
        if (focused == Command1[0])
            Command1_Click(0);
        else if (focused == Command2)
            Command2_Click();
        else
            Command1_Click(1);
        return;
    }
    const int key = keyCode;
    CloseOnEscape(this, key, shift);
}

bool frmNew::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtName && event->type() == QEvent::FocusIn)
        SelectWholeText(txtName);
    return ui::Form::eventFilter(watched, event);
}

} // namespace korbelle
