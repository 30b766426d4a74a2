#include "controls/Button.h"

#include "common/ProgramVariables.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/Input.h"

#include <QEvent>
#include <QPixmap>
#include <QVariant>

namespace {
const QString kCaption = QStringLiteral("Caption");
const QString kEnabled = QStringLiteral("Enabled");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kBackColor = QStringLiteral("BackColor");
const QString kShape = QStringLiteral("Shape");
const QString kFont = QStringLiteral("Font");
const QString kPicture = QStringLiteral("Picture");

const QString kClassName = QStringLiteral("Button");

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



QFont fontOf(const QVariant &stored, const QFont &fallback)
{
    return stored.metaType() == QMetaType::fromType<QFont>() ? stored.value<QFont>() : fallback;
}
} // namespace

Button::Button(QWidget *parent) : ui::UserControl(parent), m_image1(std::make_unique<ui::ImageControl>(this))
{
    m_caption = kClassName;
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
    surface().setForeColor(m_foreColor);
}

Button::~Button() = default;

// ---- Properties

void Button::setEnabled(bool New_Enabled)
{
    m_enabled = New_Enabled;
    invalidate();
    PropertyChanged(kEnabled);
}

QFont Button::Font() const
{
    return surface().font();
}

void Button::setFont(const QFont &New_Font)
{
    setSurfaceFont(New_Font);
    invalidate();
    PropertyChanged(kFont);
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

Colour Button::ForeColor() const
{
    return surface().foreColor();
}

void Button::setForeColor(Colour New_ForeColor)
{
    surface().setForeColor(New_ForeColor);
    m_foreColor = New_ForeColor;
    invalidate();
    PropertyChanged(kForeColor);
}

void Button::setBackColor(Colour New_BackColor)
{
    m_backColor = New_BackColor;
    invalidate();
    PropertyChanged(kBackColor);
}

void Button::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    invalidate();
    PropertyChanged(kCaption);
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
    m_foreColor = SystemColour::ButtonText;
    surface().setForeColor(m_foreColor);
    m_backColor = SystemColour::ButtonFace;
    m_shape = RectangleShape;
    m_caption = kClassName;
    QFont font = surface().font();
    font.setFamily(Ambient().Font.family());
    setSurfaceFont(font);
    m_image1->setPicture({});
    invalidate();
}

void Button::ReadProperties(const PropertyBag &bag)
{
    m_caption = bag.ReadProperty(kCaption, kClassName).toString();
    m_enabled = bag.ReadProperty(kEnabled, true).toBool();
    setWindowEnabled(m_enabled);
    surface().setBackColor(Ambient().BackColor);
    m_foreColor = bag.ReadProperty(kForeColor, SystemColour::ButtonText).toUInt();
    surface().setForeColor(m_foreColor);
    m_backColor = bag.ReadProperty(kBackColor, SystemColour::ButtonFace).toUInt();
    m_shape = bag.ReadProperty(kShape, RectangleShape).toInt();
    const QFont ambient = Ambient().Font;
    setSurfaceFont(fontOf(bag.ReadProperty(kFont, QVariant::fromValue(ambient)), ambient));
    m_image1->setPicture(PictureOf(bag.ReadProperty(kPicture)));
    invalidate();
}

void Button::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(kCaption, m_caption, kClassName);
    bag.WriteProperty(kEnabled, m_enabled, true);
    bag.WriteProperty(kForeColor, m_foreColor, SystemColour::ButtonText);
    bag.WriteProperty(kBackColor, m_backColor, SystemColour::ButtonFace);
    bag.WriteProperty(kShape, m_shape, RectangleShape);
    bag.WriteProperty(kFont, QVariant::fromValue(surface().font()), QVariant::fromValue(Ambient().Font));
    bag.WriteProperty(kPicture, StoredPicture(m_image1->picture()));
}

// ---- Container notifications

void Button::onResize()
{
    m_image1->move(m_image1->left(), m_image1->top(), surface().scaleWidth() - ImageShrink,
                   surface().scaleHeight() - ImageShrink);
}

void Button::AmbientChanged(const QString &propertyName)
{
    if (propertyName == QLatin1String("BackColor")) {
        surface().setBackColor(Ambient().BackColor);
        // Changing the background clears the surface; the face comes back with the paint.
        invalidate();
    }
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

void Button::prepareFace()
{
    ui::Surface &s = surface();
    s.cls();
    s.setDrawWidth(1);
    s.setFillStyle(ui::FillStyle::Solid);
    s.setFillColor(m_backColor);
    const Colour hostBack = Ambient().BackColor;
    s.setBackColor(hostBack);
    s.setForeColor(hostBack);
}

void Button::DrawRectangleFace()
{
    prepareFace();
    ui::Surface &s = surface();
    const double W = m_faceWidth, H = m_faceHeight;
    s.box(0, 0, W, H);

    s.setForeColor(m_pressed ? Grey64 : White);
    s.line(0, 0, W, 0);
    s.line(0, 0, 0, H);

    s.setForeColor(m_pressed ? Grey128 : SystemColour::Light3D);
    s.line(15, 15, W - 15, 15);
    s.line(15, 15, 15, H - 15);

    if (m_pressed) {
        s.line(30, 30, W - 30, 30);
        s.line(30, 30, 30, H - 30);
    }

    s.setForeColor(m_pressed ? White : Grey50);
    s.line(0, H, W + 15, H);
    s.line(W, 0, W, H);

    s.setForeColor(m_pressed ? White : Grey120);
    s.line(15, H - 15, W - 5, H - 15);
    s.line(W - 15, 15, W - 15, H - 5);

    if (m_pressed) {
        s.line(30, H - 30, W - 20, H - 30);
        s.line(W - 30, 30, W - 30, H - 20);
    }

    DrawCaption();
}

void Button::DrawEllipseFace()
{
    prepareFace();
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

void Button::DrawCaption()
{
    ui::Surface &s = surface();
    double x = (s.scaleWidth() - s.textWidth(m_caption)) / 2;
    if (x < 5)
        x = 5;
    double y = (s.scaleHeight() - s.textHeight(m_caption)) / 2;
    if (y < 5)
        y = 5;
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.setForeColor(windowEnabled() ? m_foreColor : Grey128);
    s.setFontTransparent(true);
    s.print(m_caption);
    s.setFontTransparent(false);
    s.setForeColor(m_foreColor);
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
