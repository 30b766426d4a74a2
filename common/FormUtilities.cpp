#include "common/FormUtilities.h"

#include "common/Mixer.h"
#include "common/ProgramVariables.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

void PaintGradient(ui::SurfaceWidget *target, int red, int green, int blue, int direction)
{
    if (!target)
        return;
    if (direction < 1 || direction > 4)
        direction = 1;
    ui::Surface &s = target->surface();
    const bool across = direction <= 2; // horizontal bands
    const double length = across ? target->heightUnits() : target->widthUnits();
    const double span = across ? target->widthUnits() : target->heightUnits();
    const double band = twips::roundHalfEven(length / 85.0);
    const bool fromFarEdge = direction == 2 || direction == 4;
    double at = fromFarEdge ? length - band : 0;
    for (int k = 1; k <= 85; ++k) {
        red = std::max(red - 3, 0);
        green = std::max(green - 3, 0);
        blue = std::max(blue - 3, 0);
        const double start = (fromFarEdge && k == 85) ? 0 : at;
        const double end = at + band;
        if (across)
            s.box(0, start, span, end, RGB(red, green, blue), true);
        else
            s.box(start, 0, end, span, RGB(red, green, blue), true);
        at = fromFarEdge ? at - band : end;
    }
}

namespace {
int innerWidthTwips(const QWidget *w)
{
    return twips::fromPixelsX(w->geometry().width());
}

int innerHeightTwips(const QWidget *w)
{
    return twips::fromPixelsY(w->geometry().height());
}
} // namespace

int MeasureBorderWidth(const QWidget *window)
{
    if (!window)
        return 0;
    const int outer = twips::fromPixelsX(window->frameGeometry().width());
    return twips::roundHalfEven((outer - innerWidthTwips(window)) / 2.0);
}

int MeasureTitleHeight(const QWidget *window)
{
    if (!window)
        return 0;
    const int outer = twips::fromPixelsY(window->frameGeometry().height());
    return outer - innerHeightTwips(window) - MeasureBorderWidth(window);
}

int MeasureClientHeight(const QWidget *window)
{
    return window ? innerHeightTwips(window) : 0;
}

void DragForm(ui::Form *window)
{
    if (window)
        window->beginDrag();
}

int ListItemAtPoint(QWidget *control, double x, double y)
{
    auto *list = qobject_cast<QListWidget *>(control);
    if (!list)
        return -1;
    const int px = twips::roundHalfEven(x) / twips::perPixelX();
    const int py = twips::roundHalfEven(y) / twips::perPixelY();
    for (int i = 0; i < list->count(); ++i) {
        const QRect r = list->visualItemRect(list->item(i));
        if (r.left() <= px && px <= r.left() + r.width() && r.top() <= py && py <= r.top() + r.height())
            return i;
    }
    return -1;
}

void SetFormOnTop(QWidget *window, bool onTop)
{
    if (!window)
        return;
    if (auto *form = qobject_cast<ui::Form *>(window)) {
        form->setOnTop(onTop);
        return;
    }
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        window->show();
}

std::optional<QList<int>> ShuffledOrder(int low, int high)
{
    const int n = high - low + 1;
    if (n < 1)
        return std::nullopt;
    QList<int> order(n);
    std::iota(order.begin(), order.end(), low);
    static std::mt19937 generator(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}()));
    std::shuffle(order.begin(), order.end(), generator);
    return order;
}

QStringList SortKeyedList(QStringList list, int descending)
{
    const qsizetype count = list.size();
    if (count <= 1)
        return list;
    // An insertion sort that moves each element past the equal ones before it
    // leaves equal elements in reverse input order; this sort gives the same
    // order directly.
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), 0);
    QStringList lower;
    lower.reserve(count);
    for (const QString &s : list)
        lower.append(s.toLower());
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = QString::compare(lower[a], lower[b], Qt::CaseSensitive);
        if (c != 0)
            return descending == 1 ? c > 0 : c < 0;
        return a > b;
    });
    QStringList sorted;
    sorted.reserve(count);
    for (qsizetype i : order)
        sorted.append(list[i]);

    auto cut = [](const QString &entry) {
        const qsizetype semi = entry.indexOf(QLatin1Char(';'));
        return semi < 0 ? entry : entry.mid(semi + 1);
    };
    const qsizetype n = count - 1;
    if (descending == 1) {
        for (qsizetype i = 0; i < n; ++i)
            sorted[i] = cut(sorted[i]);
    } else {
        for (qsizetype i = 1; i <= n; ++i)
            sorted[i - 1] = cut(sorted[i]);
    }
    return sorted;
}

void ToggleMute()
{
    SetMixerMute(mixer::SpeakersMute, !GetMixerMute(mixer::SpeakersMute));
}

void StepVolume(int direction)
{
    int v = GetMixerVolume(mixer::Speakers);
    if (direction < 1) {
        if (v == 0)
            return;
        --v;
    } else {
        if (v == 100)
            return;
        ++v;
    }
    SetHeardVolume(v);
}

void PlaceControl(QWidget *control, double left, double top, double width, double height)
{
    control->setGeometry(twips::toPixelsX(left), twips::toPixelsY(top), twips::toPixelsX(width),
                         twips::toPixelsY(height));
}

void TintControl(QWidget *control, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, ToQColor(colour));
    control->setPalette(palette);
}

void TintBackground(QWidget *control, Colour colour)
{
    control->setAutoFillBackground(true);
    TintControl(control, QPalette::Window, colour);
    TintControl(control, QPalette::Button, colour);
}

void FitSubWindowToClient(ui::Form *dialog, int width, int height)
{
    if (QMdiSubWindow *sub = dialog->subWindow()) {
        const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        sub->resize(twips::toPixelsX(width) + 2 * frame, twips::toPixelsY(height) + title + frame);
    }
}

void SelectAllText(QLineEdit *textBox)
{
    if (textBox)
        textBox->setSelection(0, static_cast<int>(textBox->text().size()));
}

void SelectAllText(QPlainTextEdit *textBox)
{
    if (textBox)
        textBox->selectAll();
}

void SelectAllText(QTextEdit *textBox)
{
    if (textBox)
        textBox->selectAll();
}

void AddCaptionStrip(ui::SurfaceWidget *window, int width, const QString &caption,
                     std::unique_ptr<ui::LabelControl> &top, std::unique_ptr<ui::LabelControl> &left,
                     std::unique_ptr<ui::LabelControl> &text)
{
    constexpr Colour Navy = 0x800000;
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    const struct {
        std::unique_ptr<ui::LabelControl> &label;
        int left, top, width, height;
    } parts[] = {{top, 30, 0, width - 30, 60}, {left, 0, 0, 30, 330}, {text, 30, 60, width - 30, 270}};
    for (const auto &part : parts) {
        part.label = std::make_unique<ui::LabelControl>(window);
        part.label->setFont(font);
        part.label->move(part.left, part.top, part.width, part.height);
        part.label->setBackOpaque(true);
        part.label->setBackColor(Navy);
    }
    text->setForeColor(RGB(255, 255, 255));
    text->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    text->setCaption(caption);
}

QPushButton *AddButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    PlaceControl(button, left, top, width, height);
    return button;
}

QLineEdit *AddTextBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    PlaceControl(box, left, top, width, height);
    return box;
}

void SetUpFixedWindow(ui::Form *window, const QString &name, const QString &caption, int borderStyle, int width,
                      int height)
{
    window->setObjectName(name);
    window->setBorderStyle(borderStyle);
    window->setCaption(caption);
    window->setKeyPreview(true);
    window->setFixedSize(twips::toPixelsX(width), twips::toPixelsY(height));
}

void PaintDialog(ui::Form *dialog, std::initializer_list<QPushButton *> buttons)
{
    dialog->setAutoRedraw(true);
    PaintGradient(dialog, 255, 255, 255, 1);
    for (QPushButton *button : buttons)
        TintControl(button, QPalette::Button, LightGrey);
}

bool EnterPressesOkOrCancel(ui::Form *dialog, int &keyCode, int shift, const QPushButton *cancelButton,
                            const std::function<void()> &ok, const std::function<void()> &cancel)
{
    if (keyCode != vk::Return || shift != 0)
        return false;
    keyCode = 0;
    if (dialog->focusWidget() == cancelButton)
        cancel();
    else
        ok();
    return true;
}

QAction *AddMenuItem(QMenu *menu, QAction *&item, const char *name, const QString &caption)
{
    item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}
