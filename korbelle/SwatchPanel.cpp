#include "korbelle/SwatchPanel.h"

#include "common/MsgBoxEnhanced.h"
#include "common/SwatchTable.h"
#include "korbelle/ColorPanel.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/SwatchGrid.h"
#include "platform/core/FontMap.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace korbelle {

namespace {

constexpr int Exclamation = 48;
const QString AddTip = QStringLiteral("Add New Swatch");

SwatchPanel *thePanel = nullptr;

} // namespace

SwatchPanel *TheSwatchPanel()
{
    return thePanel;
}

// ---- The cells' box.

SwatchDisplay::SwatchDisplay(SwatchPanel &panel, QWidget *parent) : QWidget(parent), m_panel(panel)
{
    setObjectName(QStringLiteral("Display"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SwatchDisplay::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), ToQColor(SystemColour::Window));
    const auto &cells = m_panel.Swatch();
    p.setPen(Qt::black);
    for (int i = 0; i < int(cells.size()); ++i) {
        const QRect cell = m_panel.CellRect(i);
        if (!cell.intersects(event->rect()))
            continue;
        // A one-pixel single border round the colour.
        p.fillRect(cell.adjusted(1, 1, -1, -1), ToQColor(cells[size_t(i)].colour));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

void SwatchDisplay::mousePressEvent(QMouseEvent *event)
{
    const int index = m_panel.CellAt(event->position().toPoint());
    if (index >= 0)
        m_panel.Swatch_MouseDown(index, ui::MouseButtonCode(event->button()));
}

void SwatchDisplay::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(m_panel.CellAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

bool SwatchDisplay::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = m_panel.CellAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_panel.ToolTipOf(index), this, m_panel.CellRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// ---- The panel.

SwatchPanel::SwatchPanel(MainForm &main) : m_main(main)
{
    ui::PictureBox *on = main.Picture3;
    auto key = [this](int &keyCode, int &shift) { m_main.HandlePanelKey(keyCode, shift); };

    Label1 = std::make_unique<ui::LabelControl>(on);
    Label1->setBackOpaque(false);
    Label1->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8));
    Label1->setCaption(QStringLiteral("Swatches:"));
    Label1->move(0, 1, 80, 13);

    Background = new ui::PictureBox(on);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setScaleMode(ui::ScaleMode::Pixels);
    Background->setAutoRedraw(true);
    Background->setBackColor(SystemColour::Window);
    Background->setGeometry(0, 17, 125, 89);
    Background->setToolTip(AddTip);
    Background->setFocusPolicy(Qt::ClickFocus);
    Background->Click.connect([this] { OpenNewSwatch(); });
    Background->KeyDown.connect(key);

    SwatchScroll = new ui::PictureBox(Background);
    SwatchScroll->setObjectName(QStringLiteral("SwatchScroll"));
    SwatchScroll->setScaleMode(ui::ScaleMode::Pixels);
    SwatchScroll->setAutoRedraw(true);
    SwatchScroll->setBackColor(SystemColour::Window);
    SwatchScroll->setGeometry(0, 0, SwatchAreaWidth, 21);
    SwatchScroll->setToolTip(AddTip);
    SwatchScroll->setFocusPolicy(Qt::ClickFocus);
    SwatchScroll->Click.connect([this] { OpenNewSwatch(); });
    SwatchScroll->KeyDown.connect(key);

    Display = new SwatchDisplay(*this, Background);
    Display->setGeometry(0, 0, 125, SwatchCell);
    Display->raise();

    ScrollSwatch = new QScrollBar(Qt::Vertical, on);
    ScrollSwatch->setObjectName(QStringLiteral("ScrollSwatch"));
    ScrollSwatch->setGeometry(126, 17, 16, 89);
    // The bar never keeps the keyboard focus.
    ScrollSwatch->setFocusPolicy(Qt::NoFocus);
    ScrollSwatch->setRange(0, 0);
    ScrollSwatch->setSingleStep(1);
    ScrollSwatch->setPageStep(1);
    ScrollSwatch->setEnabled(false);
    QObject::connect(ScrollSwatch, &QScrollBar::valueChanged, Display, [this] { ScrollSwatches(); });

    thePanel = this;
}

SwatchPanel::~SwatchPanel()
{
    if (thePanel == this)
        thePanel = nullptr;
}

QRect SwatchPanel::CellRect(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        return QRect();
    return QRect(m_cells[size_t(index)].place, QSize(SwatchCell, SwatchCell));
}

int SwatchPanel::CellAt(QPoint displayPoint) const
{
    // The cells overlap by a pixel: the later one lies in front.
    for (int i = int(m_cells.size()) - 1; i >= 0; --i) {
        if (CellRect(i).contains(displayPoint))
            return i;
    }
    return -1;
}

QString SwatchPanel::ToolTipOf(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        return QString();
    // Shown as typed: no markup of the name is read, the blanks stay.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(m_cells[size_t(index)].name.toHtmlEscaped());
}

void SwatchPanel::LayOut()
{
    const SwatchGridLayout layout = LayOutSwatches(int(m_cells.size()));
    for (size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i].place = layout.cells[i];
    Display->resize(Display->width(), layout.displayHeight);
    SwatchScroll->resize(SwatchScroll->width(), m_cells.empty() ? 21 : layout.addAreaHeight);
    m_rowsBegun = layout.rowsBegun();
    const int maximum = SwatchScrollMaximum(m_rowsBegun);
    ScrollSwatch->setEnabled(maximum > 0);
    ScrollSwatch->setMaximum(maximum);
    ScrollSwatches();
    Display->update();
}

void SwatchPanel::LoadColorSwatches()
{
    m_cells.clear();
    for (const ::Swatch &swatch : readSwatches())
        m_cells.push_back(Cell{swatch.colour, swatch.name, QPoint()});
    LayOut();
}

void SwatchPanel::ScrollSwatches()
{
    Display->move(0, SwatchDisplayTop(ScrollSwatch->value()));
}

void SwatchPanel::Swatch_MouseDown(int index, int button)
{
    if (index < 0 || index >= int(m_cells.size()))
        return;
    const int k = button == 1 ? 0 : 1;
    Drawing().SelColor[size_t(k)] = m_cells[size_t(index)].colour;
    ChooserColorIndex = qint16(k);
    if (ColorPanel *colours = TheColorPanel()) {
        colours->ActiveColorIndex = qint16(k);
        colours->ColorBarDragging = false;
        colours->SetColorBars();
        colours->DrawColorGradient();
    }
    SyncPictureColors(Shell());
}

void SwatchPanel::OpenNewSwatch()
{
    ui::Form *main = MainWindow();
    if (main)
        main->setEnabled(false);
    ui::Form *dialog = Windows().LoadWindow(KorbelleWindow::frmNewSwatch);
    if (!dialog) {
        if (main)
            main->setEnabled(true);
        return;
    }
    dialog->Show(false);
}

bool SwatchPanel::AddSwatch(Colour colour, const QString &name)
{
    m_cells.push_back(Cell{colour, name, QPoint()});
    if (!appendSwatch(::Swatch{colour, name})) {
        m_cells.pop_back();
        LayOut();
        GlobalMsgBox().MsgBox(QStringLiteral("The swatch could not be saved."), Exclamation,
                              QStringLiteral("Korbelle"));
        return false;
    }
    LayOut();
    return true;
}

} // namespace korbelle
