#include "controls/hTooltip.h"

#include <QWidget>
#include <algorithm>

namespace {
int LoWordOf(int value)
{
    return static_cast<qint16>(value & 0xFFFF);
}

int MaxOf(int a, int b)
{
    return a > b ? a : b;
}

QString TextBeforeNull(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}
} // namespace

hTooltip::~hTooltip()
{
    delete m_TipWindow.data();
}

bool hTooltip::Create(QWidget *frm, bool Balloon)
{
    if (!m_TipWindow)
        m_TipWindow = new ToolTipWindow(frm);
    SetBalloonStyle(Balloon);
    return !m_TipWindow.isNull();
}

void hTooltip::SetBalloonStyle(bool Balloon)
{
    if (m_TipWindow)
        m_TipWindow->setBalloon(Balloon);
}

bool hTooltip::FindTool(const QWidget *ctrl, ToolTipWindow::Tool &record, bool readText) const
{
    if (!m_TipWindow)
        return false;
    const int count = m_TipWindow->toolCount();
    for (int i = 0; i < count; ++i) {
        std::optional<ToolTipWindow::Tool> t = m_TipWindow->tool(i);
        if (t && t->id == ctrl) {
            record = *t;
            // The text comes back through a buffer as long as the longest text given.
            if (readText)
                record.text = record.text.left(std::max(0, m_TextBufferLength - 1));
            else
                record.text.clear();
            return true;
        }
    }
    return false;
}

bool hTooltip::AddTool(QWidget *ctrl, const QString &sText, bool bCenter)
{
    if (!m_TipWindow || !ctrl)
        return false;
    ToolTipWindow::Tool record;
    if (FindTool(ctrl, record, false))
        return false;
    record.flags = ToolTipWindow::IdIsWindow | ToolTipWindow::Subclass | (bCenter ? ToolTipWindow::CentreTip : 0u);
    record.holder = ctrl->parentWidget();
    record.id = ctrl;
    record.text = sText.isEmpty() ? QStringLiteral("Tool%1").arg(ToolCount() + 1) : sText;
    m_TextBufferLength = MaxOf(m_TextBufferLength, static_cast<int>(record.text.size()) + 1);
    return m_TipWindow->addTool(record);
}

void hTooltip::RemoveTool(QWidget *ctrl)
{
    ToolTipWindow::Tool record;
    if (FindTool(ctrl, record, false))
        m_TipWindow->deleteTool(record.id);
}

Colour hTooltip::BackColor() const
{
    return m_TipWindow ? m_TipWindow->tipBackColor() : 0;
}

void hTooltip::setBackColor(Colour clr)
{
    if (m_TipWindow)
        m_TipWindow->setTipBackColor(clr);
}

Colour hTooltip::TxtColor() const
{
    return m_TipWindow ? m_TipWindow->tipTextColor() : 0;
}

void hTooltip::setTxtColor(Colour clr)
{
    if (m_TipWindow)
        m_TipWindow->setTipTextColor(clr);
}

int hTooltip::SetDelayTime(int dwType) const
{
    return m_TipWindow ? m_TipWindow->delayTime(dwType & 3) : 0;
}

void hTooltip::setSetDelayTime(int dwType, int dwMilliSecs)
{
    if (m_TipWindow)
        m_TipWindow->setDelayTime(dwType & 3, dwMilliSecs);
}

void hTooltip::setDelayTime(int dwMilliSecs)
{
    setSetDelayTime(ToolTipWindow::Initial, dwMilliSecs);
}

void hTooltip::setVisibleTime(int dwMilliSecs)
{
    setSetDelayTime(ToolTipWindow::AutoPop, dwMilliSecs);
}

QString hTooltip::hwnd() const
{
    return m_TipWindow ? m_TipWindow->hwnd() : QStringLiteral("0");
}

int hTooltip::Margin(int dwType) const
{
    if (!m_TipWindow)
        return 0;
    const QMargins m = m_TipWindow->margin();
    switch (dwType) {
    case 0: return m.left();
    case 1: return m.top();
    case 2: return m.right();
    case 3: return m.bottom();
    default: return 0;
    }
}

void hTooltip::setMargin(int dwType, int cPixels)
{
    if (!m_TipWindow)
        return;
    QMargins m = m_TipWindow->margin();
    switch (dwType) {
    case 0: m.setLeft(cPixels); break;
    case 1: m.setTop(cPixels); break;
    case 2: m.setRight(cPixels); break;
    case 3: m.setBottom(cPixels); break;
    default: break;
    }
    m_TipWindow->setMargin(m);
}

qint16 hTooltip::MaxTipWidth() const
{
    return m_TipWindow ? static_cast<qint16>(LoWordOf(m_TipWindow->maxTipWidth())) : 0;
}

void hTooltip::setMaxTipWidth(qint16 cx)
{
    if (m_TipWindow)
        m_TipWindow->setMaxTipWidth(cx < 1 ? -1 : cx);
}

qint16 hTooltip::ToolCount() const
{
    return m_TipWindow ? static_cast<qint16>(m_TipWindow->toolCount()) : 0;
}

QString hTooltip::ToolText(QWidget *ctrl) const
{
    ToolTipWindow::Tool record;
    if (!FindTool(ctrl, record, true))
        return {};
    return TextBeforeNull(record.text);
}

void hTooltip::setToolText(QWidget *ctrl, const QString &sText)
{
    ToolTipWindow::Tool record;
    if (!FindTool(ctrl, record, false))
        return;
    m_TextBufferLength = MaxOf(m_TextBufferLength, static_cast<int>(sText.size()) + 1);
    m_TipWindow->updateTipText(record.id, sText);
}
