#include "korbelle/SwatchPanel.h"

#include "common/MsgBoxEnhanced.h"
#include "common/SwatchTable.h"
#include "korbelle/ColorPanel.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/SwatchCells.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/SwatchGrid.h"
#include "platform/core/FontMap.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QScrollBar>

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

    Display = new SwatchCells(Background);
    Display->setGeometry(0, 0, 125, SwatchCell);
    Display->raise();
    Display->onPress = [this](int index, int button) { Swatch_MouseDown(index, button); };
    Display->toolTip = [this](int index) { return ToolTipOf(index); };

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
    return Display->CellRect(index);
}

int SwatchPanel::CellAt(QPoint displayPoint) const
{
    return Display->CellAt(displayPoint);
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
    std::vector<SwatchCells::Cell> shown;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i].place = layout.cells[i];
        shown.push_back({m_cells[i].colour, m_cells[i].place});
    }
    Display->setCells(std::move(shown));
    Display->resize(Display->width(), layout.displayHeight);
    SwatchScroll->resize(SwatchScroll->width(), m_cells.empty() ? 21 : layout.addAreaHeight);
    m_rowsBegun = layout.rowsBegun();
    const int maximum = SwatchScrollMaximum(m_rowsBegun);
    ScrollSwatch->setEnabled(maximum > 0);
    ScrollSwatch->setMaximum(maximum);
    ScrollSwatches();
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
