#include "controls/Button.h"

#include "common/ProgramVariables.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/Input.h"

#include <QEvent>
#include <QPixmap>
#include <QVariant>

namespace {
const QString kEnabled = QStringLiteral("Enabled");
const QString kShape = QStringLiteral("Shape");
const QString kPicture = QStringLiteral("Picture");

constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour Grey50 = RGB(50, 50, 50);
constexpr Colour Grey64 = RGB(64, 64, 64);
constexpr Colour Grey120 = RGB(120, 120, 120);
constexpr Colour Grey128 = RGB(128, 128, 128);

// The Picture image sits 3 pixels in from the top and left and 4 from the right and bottom.
constexpr double ImageOffset = 45;
constexpr double ImageShrink = 105;

// The stored angles of the elliptical face's arcs (not exact fractions of pi).
constexpr double UpperLeftStart = 0.785;
constexpr double UpperLeftEnd = 3.927;
} // namespace

Button::Button(QWidget *parent)
    : FaceControl(parent, QStringLiteral("Button")), m_image1(std::make_unique<ui::ImageControl>(this))
{
    m_image1->setStretch(true);
    m_image1->move(ImageOffset, ImageOffset, 0, 0);
    m_image1->MouseDown.connect([this](int &b, int &s, double &x, double &y) { press(b, s, x, y); });
    m_image1->MouseMove.connect([this](int &b, int &s, double &x, double &y) {
        if (m_enabled)
            MouseMove(b, s, x, y);
    });
    m_image1->MouseUp.connect([this](int &b, int &s, double &x, double &y) { release(b, s, x, y); });
    m_image1->Click.connect([this] { image1Click(); });
    setMouseTracking(true);
}

Button::~Button() = default;

// ---- Properties

void Button::setEnabled(bool New_Enabled)
{
    m_enabled = New_Enabled;
    invalidate();
    PropertyChanged(kEnabled);
}

QImage Button::Picture() const
{
    return m_image1->picture();
}

void Button::setPicture(const QImage &New_Picture)
{
    m_image1->setPicture({});
    m_image1->setPicture(New_Picture);
    PropertyChanged(kPicture);
}

void Button::setShape(int New_Shape)
{
    m_shape = New_Shape;
    invalidate();
    PropertyChanged(kShape);
}

// ---- Stored properties

void Button::InitProperties()
{
    m_hasFocus = false;
    m_enabled = true;
    initFace();
    m_shape = RectangleShape;
    m_image1->setPicture({});
    invalidate();
}

void Button::ReadProperties(const PropertyBag &bag)
{
    m_enabled = bag.ReadProperty(kEnabled, true).toBool();
    setWindowEnabled(m_enabled);
    readFace(bag);
    m_shape = bag.ReadProperty(kShape, RectangleShape).toInt();
    m_image1->setPicture(PictureOf(bag.ReadProperty(kPicture)));
    invalidate();
}

void Button::WriteProperties(PropertyBag &bag) const
{
    writeFace(bag);
    bag.WriteProperty(kEnabled, m_enabled, true);
    bag.WriteProperty(kShape, m_shape, RectangleShape);
    bag.WriteProperty(kPicture, StoredPicture(m_image1->picture()));
}

// ---- Container notifications

void Button::onResize()
{
    m_image1->move(m_image1->left(), m_image1->top(), surface().scaleWidth() - ImageShrink,
                   surface().scaleHeight() - ImageShrink);
}

void Button::onGotFocus()
{
    m_hasFocus = true;
    invalidate();
    ui::UserControl::onGotFocus();
}

void Button::onLostFocus()
{
    m_hasFocus = false;
    invalidate();
    ui::UserControl::onLostFocus();
}

void Button::onClick()
{
    if (m_enabled)
        Click();
    invalidate();
}

void Button::image1Click()
{
    if (!m_enabled)
        return;
    m_image1->refresh();
    Click();
}

int Button::onKeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    if (!m_enabled)
        return keyCode;
    switch (keyCode) {
    case vk::Return: Click(); break;
    case vk::Right:
    case vk::Down: ui::SendKeys(QStringLiteral("{TAB}")); break;
    case vk::Left:
    case vk::Up: ui::SendKeys(QStringLiteral("+{TAB}")); break;
    default: break;
    }
    return keyCode;
}

// Only key-down is handled: Space does nothing and the button raises no key events.
int Button::onKeyPress(int keyAscii)
{
    return keyAscii;
}

int Button::onKeyUp(int keyCode, int shift)
{
    Q_UNUSED(shift);
    return keyCode;
}

void Button::onMouseDown(int button, int shift, double x, double y)
{
    press(button, shift, x, y);
}

void Button::onMouseMove(int button, int shift, double x, double y)
{
    if (m_enabled)
        MouseMove(button, shift, x, y);
}

void Button::onMouseUp(int button, int shift, double x, double y)
{
    release(button, shift, x, y);
}

void Button::press(int &button, int &shift, double &x, double &y)
{
    if (!m_enabled)
        return;
    m_pressed = true;
    paintFace();
    DrawFocusMark();
    MouseDown(button, shift, x, y);
}

void Button::release(int &button, int &shift, double &x, double &y)
{
    if (!m_enabled)
        return;
    m_pressed = false;
    paintFace();
    DrawFocusMark();
    MouseUp(button, shift, x, y);
}

// ---- Painting

// A paint after an invalidation starts from an erased background, as the
// window system erases it: a shape without a face leaves nothing behind.
void Button::onPaint()
{
    surface().cls();
    paintFace();
}

void Button::changeEvent(QEvent *event)
{
    // The caption turns grey or back with the window's enabled state.
    if (event->type() == QEvent::EnabledChange)
        invalidate();
    ui::UserControl::changeEvent(event);
}

void Button::paintFace()
{
    m_faceHeight = twips::roundHalfEven(surface().scaleHeight() - 10);
    m_faceWidth = twips::roundHalfEven(surface().scaleWidth() - 10);
    switch (m_shape) {
    case RectangleShape: DrawRectangleFace(); break;
    case EllipseShape: DrawEllipseFace(); break;
    default: break;
    }
    if (m_hasFocus)
        DrawFocusMark();
}

void Button::DrawRectangleFace()
{
    beginFace();
    const double W = m_faceWidth, H = m_faceHeight;
    surface().box(0, 0, W, H);
    // Raised: light at the top and left, dark at the bottom and right; pressed, the other way
    // round and a pixel deeper. The bottom and right win the corners.
    if (m_pressed) {
        drawEdge(Edge::TopLeft, W, H, {Grey64, Grey128, Grey128});
        drawEdge(Edge::BottomRight, W, H, {White, White, White});
    } else {
        drawEdge(Edge::TopLeft, W, H, {White, SystemColour::Light3D});
        drawEdge(Edge::BottomRight, W, H, {Grey50, Grey120});
    }
    DrawCaption();
}

void Button::DrawEllipseFace()
{
    beginFace();
    ui::Surface &s = surface();
    const double W = m_faceWidth, H = m_faceHeight;
    // A face without width or height has no ellipse; its caption is still printed.
    if (W > 0 && H > 0) {
        const double r = twips::roundHalfEven((H > W ? H : W) / 2.0);
        const double cx = W / 2.0, cy = H / 2.0;
        const double aspect = H / W;
        s.circle(cx, cy, r, std::nullopt, std::nullopt, std::nullopt, aspect);

        auto arc = [&](double radius, Colour colour, double start, double end) {
            if (radius <= 0)
                return;
            s.setForeColor(colour);
            s.circle(cx, cy, radius, std::nullopt, start, end, aspect);
        };
        const Colour upperLeftInner = m_pressed ? Grey64 : SystemColour::Light3D;
        arc(r, m_pressed ? Grey64 : White, UpperLeftStart, UpperLeftEnd);
        arc(r - 15, upperLeftInner, UpperLeftStart, UpperLeftEnd);
        arc(r - 30, upperLeftInner, UpperLeftStart, UpperLeftEnd);

        arc(r, m_pressed ? White : Grey64, UpperLeftEnd, UpperLeftStart);
        arc(r - 15, m_pressed ? White : Grey128, UpperLeftEnd, UpperLeftStart);
        arc(r - 30, m_pressed ? White : LightGrey, UpperLeftEnd, UpperLeftStart);
    }
    DrawCaption();
}

// The caption turns grey with the window's enabled state.
void Button::DrawCaption()
{
    printCaption(windowEnabled() ? m_foreColor : Grey128);
}

void Button::DrawFocusMark()
{
    switch (m_shape) {
    case RectangleShape: DrawRectangleFocusMark(); break;
    case EllipseShape: DrawEllipseFocusMark(); break;
    default: break;
    }
}

void Button::DrawRectangleFocusMark()
{
    ui::Surface &s = surface();
    const double W = m_faceWidth, H = m_faceHeight;
    s.setForeColor(Black);
    s.setDrawWidth(1);

    const int n = twips::roundHalfEven((W - 60) / 30);
    for (int i = 1; i <= n; ++i) {
        const double x = 30.0 * i;
        s.line(x, 30, x + 15, 30);
    }
    for (int i = 1; i <= n; ++i) {
        const double x = 30.0 * i;
        s.line(x, H - 30, x + 15, H - 30);
    }

    const int m = twips::roundHalfEven((H - 60) / 30);
    for (int i = 1; i <= m; ++i) {
        const double y = 30.0 * i;
        s.line(30, y, 30, y + 15);
    }
    for (int i = 1; i <= m + 1; ++i) {
        const double y = 30.0 * i;
        s.line(W - 30, y, W - 30, y + 15);
    }

    if (!m_pressed) {
        s.setDrawWidth(2);
        s.line(0, 0, W + 15, 0);
        s.line(0, 0, 0, H + 15);
        s.line(0, H, W, H);
        s.line(W, 0, W, H);
    }
    s.setForeColor(m_foreColor);
}

// An elliptical button shows no focus mark.
void Button::DrawEllipseFocusMark() {}
