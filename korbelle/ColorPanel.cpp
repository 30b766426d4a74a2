#include "korbelle/ColorPanel.h"

#include "controls/Ciferra.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/MainForm.h"
#include "korbelle/core/ColorBars.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/frmColor.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>

namespace korbelle {

namespace {

// Twips of the design to the panel's pixels.
int px(int twips)
{
    return twips / 15;
}

// The marker under a bar: a small black triangle pointing up at the bar.
QImage MarkerPicture()
{
    QImage image(9, 5, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(4, 0), QPoint(8, 4), QPoint(0, 4)}));
    return image;
}

// The swap button: two arrows round the corner between the squares.
QImage SwapPicture()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(1, 2, 7, 2);
    p.drawLine(7, 2, 7, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(0, 2), QPoint(2, 0), QPoint(2, 4)}));
    p.drawPolygon(QPolygon({QPoint(7, 9), QPoint(5, 7), QPoint(9, 7)}));
    return image;
}

// The reset button: a small black square over a white one.
QImage ResetPicture()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(3, 3, 6, 6);
    p.setBrush(Qt::black);
    p.drawRect(0, 0, 5, 5);
    return image;
}

std::unique_ptr<ui::LabelControl> Caption(ui::SurfaceWidget *on, const QString &text, int left, int top, int width,
                                          int height)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setBackOpaque(false);
    label->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8));
    label->setCaption(text);
    label->move(left, top, width, height);
    return label;
}

ui::PictureBox *Box(ui::SurfaceWidget *on, const char *name, int index, QRect place)
{
    auto *box = new ui::PictureBox(on);
    box->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        box->setProperty("index", index);
    box->setScaleMode(ui::ScaleMode::Pixels);
    box->setAutoRedraw(true);
    box->setBackColor(SystemColour::ButtonFace);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::ClickFocus);
    box->show();
    return box;
}

ColorPanel *thePanel = nullptr;

// Keeps a paste from putting anything but a number into a number box.
class PasteGuard : public QObject {
public:
    explicit PasteGuard(QWidget *box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->matches(QKeySequence::Paste))
            return false;
        bool number = false;
        const double value = QGuiApplication::clipboard()->text().trimmed().toDouble(&number);
        if (number && value >= 0)
            return false;
        event->accept();
        return true;
    }
};

} // namespace

ColorPanel *TheColorPanel()
{
    return thePanel;
}

ColorPanel::ColorPanel(MainForm &main) : m_main(main)
{
    Build();
    thePanel = this;
    // The eyedropper (and whoever else) changed a colour: the panel follows.
    m_listener = AddDrawingListener([this](DrawingChange what) {
        if (what != DrawingChange::Colours || ColorBarDragging)
            return;
        SetColorBars();
        DrawColorGradient();
    });
}

ColorPanel::~ColorPanel()
{
    RemoveDrawingListener(m_listener);
    if (thePanel == this)
        thePanel = nullptr;
}

void ColorPanel::Build()
{
    ui::PictureBox *on = m_main.SwatchesBg;
    auto key = [this](int &keyCode, int &shift) { m_main.HandlePanelKey(keyCode, shift); };

    Label1 = Caption(on, QStringLiteral("Color:"), 0, px(15), px(450), px(195));
    // The background square first: the foreground square lies over its top left.
    for (int k : {1, 0}) {
        auto square = std::make_unique<ui::LabelControl>(on);
        square->setBordered(true);
        square->setBackOpaque(true);
        square->move(k == 0 ? px(465) : px(705), k == 0 ? px(30) : px(270), px(435), px(375));
        square->Click.connect([this, k] { SelColor_Click(k); });
        square->DblClick.connect([this, k] { SelColor_DblClick(k); });
        SelColor[size_t(k)] = std::move(square);
    }
    ShiftColors = std::make_unique<ui::ImageControl>(on);
    ShiftColors->setPicture(SwapPicture());
    ShiftColors->move(px(945), px(75));
    ShiftColors->Click.connect([this] { ShiftColors_Click(); });
    RestoreColors = std::make_unique<ui::ImageControl>(on);
    RestoreColors->setPicture(ResetPicture());
    RestoreColors->move(px(510), px(450));
    RestoreColors->Click.connect([this] { RestoreColors_Click(); });

    Gradient = Box(on, "Gradient", -1, QRect(px(1215), px(210), px(915), px(255)));
    Gradient->setBorderStyle(1);
    Gradient->setCursor(Qt::CrossCursor);
    Gradient->setToolTip(QString());
    Gradient->MouseDown.connect([this](int &button, int &, double &x, double &y) { Gradient_MouseDown(button, x, y); });
    Gradient->KeyDown.connect(key);

    const QImage marker = MarkerPicture();
    const char *letters[] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        const int top = 735 + 360 * i;
        Label2[size_t(i)] = Caption(on, QString::fromLatin1(letters[i]), 0, px(top), px(120), px(195));
        ui::PictureBox *bar = Box(on, "ColorBar", i, QRect(px(180), px(top + 30), px(1515), px(135)));
        bar->MouseDown.connect([this, i](int &, int &, double &x, double &) { ColorBar_MouseDown(i, x); });
        bar->MouseMove.connect([this, i](int &, int &, double &x, double &) { ColorBar_MouseMove(i, x); });
        bar->MouseUp.connect([this](int &, int &, double &, double &) { Bar_MouseUp(); });
        bar->KeyDown.connect(key);
        ColorBar[size_t(i)] = bar;

        ui::PictureBox *scroll = Box(on, "ColorScroll", i, QRect(px(180), px(top + 180), px(135), px(75)));
        scroll->setPicture(marker);
        scroll->setCursor(Qt::SizeHorCursor);
        scroll->MouseDown.connect([this, i](int &, int &, double &x, double &) { ColorScroll_MouseDown(i, x); });
        scroll->MouseMove.connect([this, i](int &, int &, double &x, double &) { ColorScroll_MouseMove(i, x); });
        scroll->MouseUp.connect([this](int &, int &, double &, double &) { Bar_MouseUp(); });
        scroll->KeyDown.connect(key);
        ColorScroll[size_t(i)] = scroll;
        m_markerLeft[size_t(i)] = scroll->x();

        auto *box = new Ciferra(on);
        box->setObjectName(QStringLiteral("lblColor"));
        box->setProperty("index", i);
        box->initNew();
        box->setFormat(QStringLiteral("##0"));
        box->setMinValue(0);
        box->setMaxValue(255);
        box->setUseMaxMinValues(true);
        box->setPositiveOnly(true);
        box->setGeometry(px(1755), px(690 + 360 * i), px(375), px(285));
        box->textBox()->setContextMenuPolicy(Qt::NoContextMenu);
        new PasteGuard(box->textBox());
        box->show();
        box->KeyUp.connect([this](int &keyCode, int &) {
            if (keyCode == vk::Return)
                ApplyColorValue();
        });
        box->LostFocus.connect([this] { ApplyColorValue(); });
        box->KeyDown.connect(key);
        lblColor[size_t(i)] = box;
    }
    ShowSquares();
}

void ColorPanel::ShowSquares()
{
    for (int k = 0; k < 2; ++k)
        SelColor[size_t(k)]->setBackColor(Drawing().SelColor[size_t(k)]);
}

void ColorPanel::PlaceMarker(int bar, double left)
{
    m_markerLeft[size_t(bar)] = left;
    ui::PictureBox *marker = ColorScroll[size_t(bar)];
    marker->move(nearest(left), marker->y());
}

void ColorPanel::SetColorBars()
{
    Colour &edited = Drawing().SelColor[size_t(ActiveColorIndex)];
    int rgb[3];
    if (ColorBarDragging && m_dragBar >= 0) {
        // Only the dragged channel comes from its marker: the others keep
        // what they hold (read back from their markers they would rise by one).
        const ColourChannels c =
            SplitColor(qint32(ColourAfterDrag(edited, m_dragBar, m_markerLeft[size_t(m_dragBar)])));
        rgb[0] = c.R, rgb[1] = c.G, rgb[2] = c.B;
        for (int i = 0; i < 3; ++i)
            lblColor[size_t(i)]->setValue(rgb[i]);
    } else {
        const ColourChannels c = SplitColor(qint32(edited));
        rgb[0] = std::clamp(c.R, 0, 255), rgb[1] = std::clamp(c.G, 0, 255), rgb[2] = std::clamp(c.B, 0, 255);
        for (int i = 0; i < 3; ++i) {
            lblColor[size_t(i)]->setValue(rgb[i]);
            PlaceMarker(i, MarkerLeft(rgb[i]));
        }
    }
    // What the boxes hold now (their change handlers may have run).
    const Colour shown = ColourOfBoxes(lblColor[0]->value(), lblColor[1]->value(), lblColor[2]->value());
    Drawing().SelColor[size_t(ActiveColorIndex)] = shown;
    ShowSquares();
    const ColourChannels c = SplitColor(qint32(shown));
    DrawGradientBar(*ColorBar[0], colour(0, c.G, c.B), colour(255, c.G, c.B));
    DrawGradientBar(*ColorBar[1], colour(c.R, 0, c.B), colour(c.R, 255, c.B));
    DrawGradientBar(*ColorBar[2], colour(c.R, c.G, 0), colour(c.R, c.G, 255));
}

void ColorPanel::DrawGradientBar(ui::PictureBox &box, Colour c0, Colour c1)
{
    const int W = nearest(box.scaleWidth());
    const std::vector<Colour> columns = GradientBarColumns(W, c0, c1);
    box.surface().editPixels([&columns](ui::PixelRows &rows) {
        // Rows 0 to 20 cover the bars and the strip whole.
        const int bottom = std::min(rows.height() - 1, 20);
        for (int x = 0; x < int(columns.size()) && x < rows.width(); ++x) {
            for (int y = 0; y <= bottom; ++y)
                rows.set(x, y, columns[size_t(x)]);
        }
    });
    box.update();
}

void ColorPanel::DrawColorGradient()
{
    DrawGradientBar(*Gradient, Drawing().SelColor[0], Drawing().SelColor[1]);
}

void ColorPanel::DragStep(int bar, double x)
{
    BarGeometry g;
    g.BL = ColorBar[size_t(bar)]->x();
    g.BW = ColorBar[size_t(bar)]->width();
    g.MW = ColorScroll[size_t(bar)]->width();
    PlaceMarker(bar, DragMarker(m_markerLeft[size_t(bar)], x, ColorDragOffset, g));
    m_dragBar = bar;
    SetColorBars();
    SyncPictureColors(Shell());
}

void ColorPanel::ColorScroll_MouseDown(int bar, double x)
{
    ColorDragOffset = qint16(nearest(x));
    ColorBarDragging = true;
    m_dragBar = bar;
}

void ColorPanel::ColorScroll_MouseMove(int bar, double x)
{
    if (ColorBarDragging)
        DragStep(bar, x);
}

void ColorPanel::ColorBar_MouseDown(int bar, double x)
{
    ColorDragOffset = qint16(nearest(x));
    ColorBarDragging = true;
    // The marker's left edge on the clicked pixel, then a drag step there.
    m_markerLeft[size_t(bar)] = ColorBar[size_t(bar)]->x() + x;
    DragStep(bar, x);
}

void ColorPanel::ColorBar_MouseMove(int bar, double x)
{
    if (ColorBarDragging)
        ColorBar_MouseDown(bar, x);
}

void ColorPanel::Bar_MouseUp()
{
    ColorBarDragging = false;
    m_dragBar = -1;
    DrawColorGradient();
}

void ColorPanel::ApplyColorValue()
{
    for (Ciferra *box : lblColor) {
        if (box->value() > 255)
            box->setValue(255);
    }
    Drawing().SelColor[size_t(ActiveColorIndex)] =
        ColourOfBoxes(lblColor[0]->value(), lblColor[1]->value(), lblColor[2]->value());
    ColorBarDragging = false;
    m_dragBar = -1;
    SetColorBars();
    DrawColorGradient();
}

void ColorPanel::SelColor_Click(int square)
{
    ActiveColorIndex = qint16(square);
    SetColorBars();
}

void ColorPanel::SelColor_DblClick(int square)
{
    ShowColorChooser(square);
}

void ColorPanel::ShiftColors_Click()
{
    ActiveColorIndex = 0;
    std::swap(Drawing().SelColor[0], Drawing().SelColor[1]);
    ColorBarDragging = false;
    SetColorBars();
    DrawColorGradient();
    SyncPictureColors(Shell());
}

void ColorPanel::RestoreColors_Click()
{
    Drawing().SelColor = {RGB(0, 0, 0), RGB(255, 255, 255)};
    ActiveColorIndex = 0;
    ColorBarDragging = false;
    SetColorBars();
    DrawColorGradient();
    SyncPictureColors(Shell());
}

void ColorPanel::Gradient_MouseDown(int button, double x, double y)
{
    const Colour picked = Gradient->surface().point(x, y);
    if (picked == Colour(-1))
        return;
    const int k = button == 1 ? 0 : 1;
    Drawing().SelColor[size_t(k)] = picked;
    ChooserColorIndex = qint16(k);
    ActiveColorIndex = qint16(k);
    ColorBarDragging = false;
    SetColorBars();
    DrawColorGradient();
}

} // namespace korbelle
