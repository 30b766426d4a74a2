#include "tessivo/WindowParts.h"

#include "common/FormUtilities.h"
#include "common/SettingValues.h"
#include "controls/BalloonTips.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/core/TessivoModule.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace tessivo {

QFont WindowFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void SetUpPlayerWindow(ui::Form *window, const char *name, const QString &caption, int border)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setCaption(caption);
    window->setBorderStyle(border);
    window->setKeyPreview(true);
    window->setFont(WindowFont());
    window->setSurfaceFont(WindowFont());
}

void SetControlBackColour(QWidget *control, Colour colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    palette.setColor(QPalette::Button, ToQColor(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetControlTextColour(QWidget *control, Colour colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::ButtonText, ToQColor(colour));
    control->setPalette(palette);
}

std::unique_ptr<ui::LabelControl> MakeWindowLabel(ui::SurfaceWidget *on, const QString &caption, double left,
                                                  double top, double width, double height, Colour fore)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setFont(WindowFont());
    label->setBackOpaque(false);
    label->setForeColor(fore);
    label->setCaption(caption);
    label->move(left, top, width, height);
    return label;
}

QPushButton *MakeWindowButton(QWidget *parent, const char *name, const QString &caption, double left, double top,
                              double width, double height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(WindowFont());
    PlaceControl(button, left, top, width, height);
    return button;
}

QPushButton *MakePictureButton(QWidget *parent, const char *name, const QImage &picture, double left, double top,
                               double width, double height)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    PlaceControl(button, left, top, width, height);
    return button;
}

QPointF StoredPlace(ui::Form *window, const SettingKey &topKey, const SettingKey &leftKey, QPointF fallback)
{
    const std::optional<double> top = NumberOf(GetSetting(topKey));
    const std::optional<double> left = NumberOf(GetSetting(leftKey));
    const WorkAreaInfo area(window);
    const QRectF work(area.WorkAreaLeft(), area.WorkAreaTop(), area.WorkAreaWidth(), area.WorkAreaHeight());
    // A place that is no number, or where none of the window would show, is no place.
    if (top && left && work.intersects(QRectF(*left, *top, window->Width(), window->Height())))
        return QPointF(*left, *top);
    return fallback;
}

void SavePlace(const ui::Form *window, const SettingKey &topKey, const SettingKey &leftKey)
{
    SaveSetting(topKey, QString::number(twips::roundHalfEven(window->Top())));
    SaveSetting(leftKey, QString::number(twips::roundHalfEven(window->Left())));
}

void ApplyBalloonHelp(BalloonTips &tips, bool &shown, const std::function<void()> &setup)
{
    if (ShowPopupHelpFlag != shown) {
        if (ShowPopupHelpFlag)
            setup();
        else
            tips.RemoveAllTips();
    }
    shown = ShowPopupHelpFlag;
}

void AddWindowTip(BalloonTips &tips, QWidget *control, const QString &title, const QString &text)
{
    tips.AddTip(control, text, 1, title, 1, 65535, 0);
}

void AddTipTable(BalloonTips &tips, std::span<const BalloonTip> table)
{
    for (const BalloonTip &tip : table)
        AddWindowTip(tips, tip.control, QString::fromLatin1(tip.title), QString::fromLatin1(tip.text));
}

void ActivatePlayerWindow(ui::Form *window, BalloonTips &tips, bool &shown, const std::function<void()> &setup)
{
    ActiveForm = window;
    ApplyBalloonHelp(tips, shown, setup);
    FormTitleHeight = MeasureTitleHeight(window);
}

} // namespace tessivo
