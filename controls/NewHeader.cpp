#include "controls/NewHeader.h"

#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <cmath>

namespace {
const QString keyCaption = QStringLiteral("Caption");
const QString keyIcon = QStringLiteral("Icon");
const QString defaultCaption = QStringLiteral("NewHeader");
constexpr Colour Light = RGB(192, 192, 192);
constexpr Colour Dark = RGB(128, 128, 128);
} // namespace

NewHeader::NewHeader(QWidget *parent) : ui::UserControl(parent)
{
    setObjectName(QStringLiteral("Header"));
    setAutoRedraw(true);
    setFocusPolicy(Qt::NoFocus);
    surface().setBackColor(RGB(192, 192, 192));

    // The outline first, then the tab's ends and labels above it, the icon
    // and the two areas on top.
    for (int n = 1; n <= 14; ++n)
        m_line[n] = std::make_unique<ui::LineControl>(this);
    for (int n = 1; n <= 14; ++n)
        m_line[n]->setBorderColor(n % 2 == 1 ? Light : Dark);
    m_lineBottom[1] = std::make_unique<ui::LineControl>(this);
    m_lineBottom[1]->setBorderColor(Light);
    m_lineBottom[2] = std::make_unique<ui::LineControl>(this);
    m_lineBottom[2]->setBorderColor(Dark);

    m_label1 = std::make_unique<ui::LabelControl>(this);
    m_label2 = std::make_unique<ui::LabelControl>(this);
    for (auto *label : {m_label1.get(), m_label2.get()})
        label->setEnabled(false); // no text and no mouse: presses fall on the bar
    const int widths[] = {4, 4, 3, 4, 5, 3};
    for (int n = 15; n <= 20; ++n) {
        m_line[n] = std::make_unique<ui::LineControl>(this);
        m_line[n]->setBorderWidth(widths[n - 15]);
    }
    m_captionLabel = std::make_unique<ui::LabelControl>(this);
    m_captionLabel->setAlignment(ui::LabelControl::Center);
    m_captionLabel->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 9.75));
    m_captionLabel->setForeColor(RGB(255, 255, 255));

    m_image1 = std::make_unique<ui::ImageControl>(this);
    m_image1->setStretch(true);
    m_image1->move(15, 15, 240, 240);

    m_shape2 = std::make_unique<ui::ShapeControl>(this);
    m_shape1 = std::make_unique<ui::ShapeControl>(this);
    for (auto *shape : {m_shape1.get(), m_shape2.get()}) {
        shape->setShape(ui::ShapeControl::Circle);
        shape->setFilled(true);
    }
    m_shape1->setFillColor(RGB(255, 0, 0));
    m_shape1->setBorderColor(RGB(0, 0, 0));
    m_shape2->setFillColor(RGB(255, 255, 0));
    m_shape2->setBorderColor(RGB(0, 0, 0));

    // The caption and the icon report their own presses, moves and releases.
    for (ui::GraphicControl *part : std::initializer_list<ui::GraphicControl *>{m_captionLabel.get(), m_image1.get()}) {
        part->MouseDown.connect([this](int &b, int &s, double &x, double &y) { MouseDown(b, s, x, y); });
        part->MouseMove.connect([this](int &b, int &s, double &x, double &y) { MouseMove(b, s, x, y); });
        part->MouseUp.connect([this](int &b, int &s, double &x, double &y) { MouseUp(b, s, x, y); });
    }

    setBackColor(ActiveColour);
    resize(twips::toPixelsX(4215), twips::toPixelsY(FixedHeight));
    layoutParts();
}

NewHeader::~NewHeader() = default;

void NewHeader::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    m_captionLabel->setCaption(New_Caption);
    PropertyChanged(keyCaption);
}

QImage NewHeader::Icon() const
{
    return m_image1->picture();
}

void NewHeader::setIcon(const QImage &New_Icon)
{
    m_image1->setPicture({});
    // A picture that cannot be shown leaves the icon empty.
    if (!New_Icon.isNull() && New_Icon.width() > 0 && New_Icon.height() > 0)
        m_image1->setPicture(New_Icon);
    m_image1->move(15, 15, 240, 240);
    PropertyChanged(keyIcon);
}

void NewHeader::setFormHandle(qint64 New_FormHandle)
{
    m_formHandle = New_FormHandle;
    if (New_FormHandle > 0 && !m_following) {
        m_following = true;
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { followActiveWindow(); });
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { followActiveWindow(); });
    }
    if (m_following)
        followActiveWindow();
}

void NewHeader::followActiveWindow()
{
    const auto *active = qobject_cast<const ui::SurfaceWidget *>(QApplication::activeWindow());
    const bool ours = active && m_formHandle > 0 && static_cast<qint64>(active->windowId()) == m_formHandle;
    setBackColor(ours ? ActiveColour : InactiveColour);
}

void NewHeader::setBackColor(Colour New_BackColor)
{
    if (New_BackColor == Colour(-1))
        New_BackColor = ActiveColour;
    m_backColor = New_BackColor;
    for (auto *label : {m_captionLabel.get(), m_label1.get(), m_label2.get()})
        label->setBackColor(New_BackColor);
    for (int n = 15; n <= 20; ++n)
        m_line[n]->setBorderColor(New_BackColor);
}

void NewHeader::InitProperties()
{
    setCaption(defaultCaption);
    m_image1->setPicture({});
}

void NewHeader::ReadProperties(const PropertyBag &bag)
{
    setCaption(bag.ReadProperty(keyCaption, defaultCaption).toString());
    setIcon(PictureOf(bag.ReadProperty(keyIcon)));
}

void NewHeader::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(keyCaption, m_caption, defaultCaption);
    bag.WriteProperty(keyIcon, StoredPicture(m_image1->picture()));
}

void NewHeader::onResize()
{
    ensureLayout();
    ui::UserControl::onResize();
}

void NewHeader::ensureLayout() const
{
    auto *self = const_cast<NewHeader *>(this);
    if (twips::fromPixelsY(height()) != FixedHeight)
        self->resize(width(), twips::toPixelsY(FixedHeight));
    self->layoutParts();
}

const ui::LabelControl &NewHeader::CaptionLabel() const
{
    ensureLayout();
    return *m_captionLabel;
}

const ui::ShapeControl &NewHeader::Shape1() const
{
    ensureLayout();
    return *m_shape1;
}

const ui::ShapeControl &NewHeader::Shape2() const
{
    ensureLayout();
    return *m_shape2;
}

void NewHeader::layoutParts()
{
    const int W = twips::fromPixelsX(width());
    if (W == m_laidOutWidth)
        return;
    m_laidOutWidth = W;
    auto place = [this](int n, double x1, double y1, double x2, double y2) { m_line[n]->setPoints(x1, y1, x2, y2); };
    m_lineBottom[1]->setPoints(15, 345, W - 30, 345);
    m_lineBottom[2]->setPoints(0, 360, W, 360);
    place(5, W - 255, 255, W, 255);
    place(6, W - 270, 270, W - 15, 270);
    place(7, W - 420, 0, W - 255, 255);
    place(8, W - 435, 15, W - 270, 270);
    place(11, W - 30, 270, W - 30, 345);
    place(12, W - 15, 255, W - 15, 360);
    place(13, 420, 0, m_line[7]->x1(), 0);
    place(14, 435, 15, m_line[8]->x1(), 15);
    // The left shoulder does not move with the width.
    place(1, 255, 255, 420, 0);
    place(2, 270, 270, 435, 15);
    place(3, 0, 255, 255, 255);
    place(4, 15, 270, 270, 270);
    place(9, 0, 255, 0, 360);
    place(10, 15, 270, 15, 345);
    m_label1->move(45, 300, 405, 30);
    m_label2->move(W - 450, 300, 405, 30);
    m_shape1->move(W - 30 - 120, 30, 120, 120);
    m_shape2->move(m_shape1->left() - 120 - 30, 30, 120, 120);
    m_captionLabel->move(450, 45, std::max(0, W - 900), 285);
    place(15, 450, 75, 315, 300);
    place(16, 450, 135, 375, 300);
    place(17, 450, 240, 420, 300);
    const double X = std::round(m_captionLabel->left() + m_captionLabel->width());
    place(18, X, 75, X + 135, 300);
    place(19, X, 135, X + 75, 285);
    place(20, X, 240, X + 30, 300);
}

NewHeader::Area NewHeader::AreaAt(double x, double y) const
{
    ensureLayout();
    const ui::ShapeControl &close = *m_shape1, &minimize = *m_shape2;
    // The minimise area is tested with the close area's vertical span.
    if (y < close.top() || y > close.top() + close.height())
        return Area::Bar;
    if (x >= close.left() && x <= close.left() + close.width())
        return Area::Close;
    if (x >= minimize.left() && x <= minimize.left() + minimize.width())
        return Area::Minimize;
    return Area::Bar;
}

void NewHeader::onMouseDown(int button, int shift, double x, double y)
{
    const QPointer<NewHeader> alive(this);
    const auto *form = qobject_cast<const ui::Form *>(window());
    const bool hostLoaded = form && form->isLoaded();
    switch (AreaAt(x, y)) {
    case Area::Close: FormClose(); break;
    case Area::Minimize: FormMinimize(); break;
    case Area::Bar: break;
    }
    // A host that closed its window in FormClose hears no more of the press.
    if (!alive)
        return;
    if (hostLoaded && !form->isLoaded())
        return;
    MouseDown(button, shift, x, y);
}
