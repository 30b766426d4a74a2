#include "tessivo/TrayWindow.h"

#include "common/ProgramVariables.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Colours.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace tessivo {

namespace {

// Space kept between the window and the work area's right and bottom edges, twips.
constexpr int EdgeMargin = 450;

} // namespace

QRect TrayWindow::EntryRect(const QList<bool> &separators, int index)
{
    int top = Margin;
    for (int i = 0; i < index && i < separators.size(); ++i)
        top += separators[i] ? SeparatorHeight : RowHeight;
    const bool separator = index < separators.size() && separators[index];
    return QRect(Margin, top, ItemWidth, separator ? SeparatorHeight : RowHeight);
}

TrayWindow::TrayWindow(QMenu *menu, QAction *closeItem, std::function<void()> refresh)
    : m_closeItem(closeItem), m_refresh(std::move(refresh))
{
    setObjectName(QStringLiteral("TrayWindow"));
    setCaption(QStringLiteral("Tessivo"));
    setBorderStyle(ui::border::FixedSingle);
    setWindowIcon(QIcon(QStringLiteral(":/tessivo/tessivo.png")));

    // A greyed item reads as greyed on the window's grey, as in the menu.
    QPalette greyed = palette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        greyed.setColor(QPalette::Disabled, role, ToQColor(SystemColour::GrayText));
    setPalette(greyed);

    QList<bool> separators;
    const QList<QAction *> entries = menu ? menu->actions() : QList<QAction *>();
    for (QAction *entry : entries)
        separators << entry->isSeparator();
    for (int i = 0; i < entries.size(); ++i) {
        QAction *entry = entries[i];
        const QRect place = EntryRect(separators, i);
        if (entry->isSeparator()) {
            auto *line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            line->setGeometry(place);
            continue;
        }
        auto *item = new QToolButton(this);
        item->setObjectName(entry->objectName());
        item->setDefaultAction(entry);
        item->setToolButtonStyle(Qt::ToolButtonTextOnly);
        item->setAutoRaise(true);
        item->setFocusPolicy(Qt::StrongFocus);
        // A sub-menu opens at the click, as the tray menu's would.
        if (entry->menu())
            item->setPopupMode(QToolButton::InstantPopup);
        item->setGeometry(place);
        m_items << item;
    }
    const QRect last =
        entries.isEmpty() ? QRect(Margin, Margin, ItemWidth, 0) : EntryRect(separators, entries.size() - 1);
    setFixedSize(last.right() + 1 + Margin, last.bottom() + 1 + Margin);
}

TrayWindow::~TrayWindow() = default;

void TrayWindow::ShowStandIn()
{
    if (!isLoaded())
        Load();
    if (!m_placed) {
        m_placed = true;
        const WorkAreaInfo area(this);
        Move(area.WorkAreaLeft() + area.WorkAreaWidth() - Width() - EdgeMargin,
             area.WorkAreaTop() + area.WorkAreaHeight() - Height() - EdgeMargin);
    }
    if (m_refresh)
        m_refresh();
    Show();
}

void TrayWindow::BringForward()
{
    if (windowStateCode() == ui::state::Minimized)
        setWindowStateCode(ui::state::Normal);
    Show();
    raise();
    activateWindow();
}

void TrayWindow::Form_Activate()
{
    if (m_refresh)
        m_refresh();
}

void TrayWindow::enterEvent(QEnterEvent *event)
{
    ui::Form::enterEvent(event);
    // The states as they are when the user is about to choose.
    if (m_refresh)
        m_refresh();
}

void TrayWindow::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The program goes with the window: the close box asks as Exit does,
    // once the close is over. The program's own closing closes it for good.
    if (unloadMode != ui::unload::FormControlMenu || ProgramClosing || !m_closeItem)
        return;
    cancel = 1;
    QTimer::singleShot(0, m_closeItem, &QAction::trigger);
}

} // namespace tessivo
