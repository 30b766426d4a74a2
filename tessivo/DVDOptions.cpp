#include "tessivo/DVDOptions.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "platform/core/Colours.h"
#include "platform/core/FontMap.h"
#include "platform/settings/Settings.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/WindowParts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace tessivo {

namespace {

QFont dialogFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}


} // namespace

int DvdScanSpeed()
{
    bool ok = false;
    const int speed = GetSetting(keys::DVDScanSpeed).trimmed().toInt(&ok);
    return ok ? std::clamp(speed, 2, 7) : 2;
}

DVDOptions::DVDOptions()
{
    setObjectName(QStringLiteral("DVDOptions"));
    setCaption(QStringLiteral(" DVD Options"));
    setBorderStyle(ui::border::FixedDialog);
    setKeyPreview(true);
    setFont(dialogFont());
    Move(0, 0, InnerWidth, InnerHeight);

    Frame1 = new QGroupBox(QStringLiteral("Scan Speed"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceControl(Frame1, 120, 60, 1935, 2010);
    for (int i = 0; i < 6; ++i) {
        Option1[size_t(i)] = new QRadioButton(QStringLiteral("%1x").arg(i + 2), Frame1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1%1").arg(i));
        PlaceControl(Option1[size_t(i)], 240, 270 + i * 285, 1455, 255);
    }
    Frame2 = new QGroupBox(QStringLiteral("Other Option(s)"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceControl(Frame2, 2175, 60, 2280, 2010);
    Check1 = new QCheckBox(QStringLiteral("Full screen at startup?"), Frame2);
    Check1->setObjectName(QStringLiteral("Check1"));
    PlaceControl(Check1, 150, 330, 2040, 255);
    Check2 = new QCheckBox(QStringLiteral("Keep window on top?"), Frame2);
    Check2->setObjectName(QStringLiteral("Check2"));
    PlaceControl(Check2, 150, 720, 2040, 255);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    PlaceControl(okButton, 1200, 2175, 1035, 345);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    PlaceControl(CancelButton, 2340, 2175, 1035, 345);
    connect(okButton, &QPushButton::clicked, this, [this] { okButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Unload(); });
}

DVDOptions::~DVDOptions() = default;

void DVDOptions::Form_Load()
{
    SetControlBackColour(this, MediumGrey);
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame2), static_cast<QWidget *>(Check1),
                       static_cast<QWidget *>(Check2)})
        SetControlBackColour(w, MediumGrey);
    for (QRadioButton *option : Option1)
        SetControlBackColour(option, MediumGrey);
    for (QPushButton *button : {okButton, CancelButton})
        SetControlBackColour(button, LightGrey);
    Option1[size_t(DvdScanSpeed() - 2)]->setChecked(true);
    Check1->setChecked(GetSetting(keys::DVDFullScreen).trimmed() == QLatin1String("1"));
    Check2->setChecked(GetSetting(keys::DVDOnTop).trimmed() == QLatin1String("1"));
    centreOnScreen();
    // Above every window, the player too even when it stays on top. Set
    // before it shows: changed on a shown window, it would unmap and map it
    // again.
    SetFormOnTop(this, true);
}

void DVDOptions::Form_Activate()
{
    SetFormOnTop(this, true);
}

void DVDOptions::okButton_Click()
{
    for (int i = 0; i < 6; ++i)
        if (Option1[size_t(i)]->isChecked()) {
            SaveSetting(keys::DVDScanSpeed, QString::number(i + 2));
            break;
        }
    SaveSetting(keys::DVDFullScreen, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SaveSetting(keys::DVDOnTop, Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Unload();
}

void DVDOptions::Form_KeyDown(int &KeyCode, int &Shift)
{
    HandleFormKeyDown(this, KeyCode, Shift, false, false);
}

} // namespace tessivo
