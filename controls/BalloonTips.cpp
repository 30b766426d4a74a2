#include "controls/BalloonTips.h"

#include "platform/ui/GraphicControls.h"
#include "platform/ui/SurfaceWidget.h"

#include <QWidget>
#include <algorithm>

namespace {
constexpr int LongestVisibleMs = 65535;

QString lineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

BalloonTips::BalloonTips(QWidget *window) : m_window(window) {}

QString BalloonTips::Lines(std::initializer_list<const char *> lines)
{
    QString text;
    for (const char *line : lines) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += QString::fromLatin1(line);
    }
    return text;
}

BalloonTips::~BalloonTips()
{
    delete m_tips.data();
}

void BalloonTips::AddTip(QWidget *control, const QString &text, int style, const QString &title, int icon,
                         int visibleMs, int centred)
{
    if (!control)
        return;
    attach(control, nullptr, control->parentWidget(), text, style, title, icon, visibleMs, centred);
}

void BalloonTips::AddTip(ui::GraphicControl *control, const QString &text, int style, const QString &title, int icon,
                         int visibleMs, int centred)
{
    if (!control || !control->container())
        return;
    ui::SurfaceWidget *container = control->container();
    attach(container, control, container, text, style, title, icon, visibleMs, centred);
}

void BalloonTips::attach(QWidget *id, const ui::GraphicControl *graphic, QWidget *holder, const QString &text,
                         int style, const QString &title, int icon, int visibleMs, int centred)
{
    if (!m_tips)
        m_tips = new ToolTipWindow(m_window);
    m_tips->deleteTool(id, graphic);
    ToolTipWindow::Tool tool;
    tool.flags = ToolTipWindow::Subclass | (graphic ? 0u : ToolTipWindow::IdIsWindow)
                 | (centred != 0 ? ToolTipWindow::CentreTip : 0u);
    tool.holder = holder;
    tool.id = id;
    tool.graphic = graphic;
    tool.text = lineBreaks(text);
    tool.title = title;
    tool.icon = std::clamp(icon, int(NoIcon), int(ErrorIcon));
    tool.look = style == PlainStyle ? 0 : 1;
    tool.visibleMs = std::clamp(visibleMs, 0, LongestVisibleMs);
    m_tips->addTool(tool);
}

void BalloonTips::RemoveAllTips()
{
    if (m_tips)
        m_tips->deleteAllTools();
}

int BalloonTips::TipCount() const
{
    return m_tips ? m_tips->toolCount() : 0;
}

std::optional<BalloonTips::TipInfo> BalloonTips::find(const QWidget *id, const ui::GraphicControl *graphic) const
{
    if (!m_tips)
        return std::nullopt;
    for (int i = 0; i < m_tips->toolCount(); ++i) {
        const std::optional<ToolTipWindow::Tool> t = m_tips->tool(i);
        if (!t || t->id != id || t->graphic != graphic)
            continue;
        TipInfo info;
        info.text = t->text;
        info.title = t->title;
        info.style = t->look == 0 ? PlainStyle : BalloonStyle;
        info.icon = t->icon;
        info.visibleMs = t->visibleMs;
        info.centred = t->flags & ToolTipWindow::CentreTip;
        return info;
    }
    return std::nullopt;
}

std::optional<BalloonTips::TipInfo> BalloonTips::Tip(const QWidget *control) const
{
    return find(control, nullptr);
}

std::optional<BalloonTips::TipInfo> BalloonTips::Tip(const ui::GraphicControl *control) const
{
    return control ? find(control->container(), control) : std::nullopt;
}

void BalloonTips::AddDialogTips(std::initializer_list<DialogTip> tips)
{
    for (const DialogTip &tip : tips)
        AddTip(tip.control, QString::fromLatin1(tip.text), 1, QString::fromLatin1(tip.title), 1, 65535, 0);
}

void BalloonTips::FollowSetting(bool on, bool &shown, const std::function<void()> &attach)
{
    if (on == shown)
        return;
    if (on)
        attach();
    else
        RemoveAllTips();
    shown = on;
}
