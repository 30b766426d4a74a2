#include "controls/ButtonFlat.h"

#include "platform/core/Twips.h"

#include <QCursor>
#include <QPixmap>

namespace {
// The button's pictures leave the mouse to the button itself.
class ButtonPicture : public ui::ImageControl {
public:
    using ui::ImageControl::ImageControl;
    bool takesMouse() const override { return false; }
};


} // namespace

QPoint ScreenCursor::globalPosition() const
{
    return QCursor::pos();
}

ButtonFlat::ButtonFlat(QWidget *parent)
    : ui::UserControl(parent), m_image1(std::make_unique<ButtonPicture>(this)),
      m_image2(std::make_unique<ButtonPicture>(this)), m_image3(std::make_unique<ButtonPicture>(this)),
      m_cursor(std::make_shared<ScreenCursor>())
{
    m_image1->setStretch(true);
    m_image2->setStretch(true);
    m_image2->setVisible(false);
    m_image3->setVisible(false);
    setMouseTracking(true);
    m_timer1.setInterval(100);
    connect(&m_timer1, &QTimer::timeout, this, [this] { timerTick(); });
    m_timer1.start();
}

ButtonFlat::~ButtonFlat() = default;

void ButtonFlat::setCursorSource(std::shared_ptr<const CursorSource> source)
{
    m_cursor = source ? std::move(source) : std::make_shared<ScreenCursor>();
}

// ---- Properties

void ButtonFlat::setEnabled(bool New_Enabled)
{
    m_enabled = New_Enabled;
    PropertyChanged(QStringLiteral("Enabled"));
}

QImage ButtonFlat::Picture() const
{
    return m_image1->picture();
}

void ButtonFlat::setPicture(const QImage &New_Picture)
{
    m_image1->setPicture({});
    m_image1->setPicture(New_Picture);
    PropertyChanged(QStringLiteral("Picture"));
}

QImage ButtonFlat::HoverPicture() const
{
    return m_image2->picture();
}

void ButtonFlat::setHoverPicture(const QImage &New_Picture)
{
    m_image2->setPicture({});
    m_image2->setPicture(New_Picture);
    PropertyChanged(QStringLiteral("HoverPicture"));
}

QImage ButtonFlat::ClickPicture() const
{
    return m_image3->picture();
}

void ButtonFlat::setClickPicture(const QImage &New_Picture)
{
    m_image3->setPicture({});
    m_image3->setPicture(New_Picture);
    PropertyChanged(QStringLiteral("ClickPicture"));
}

// ---- Pointer and pictures

bool ButtonFlat::PointerOutside() const
{
    const QPoint at = mapFromGlobal(m_cursor->globalPosition());
    const double x = at.x() * twips::perPixelX(), y = at.y() * twips::perPixelY();
    const double w = width() * twips::perPixelX(), h = height() * twips::perPixelY();
    return x > w || y > h || x < 0 || y < 0;
}

void ButtonFlat::showPicture(ui::ImageControl *image)
{
    for (ui::ImageControl *each : {m_image1.get(), m_image2.get(), m_image3.get()})
        each->setVisible(each == image);
}

void ButtonFlat::timerTick()
{
    if (!PointerOutside())
        return;
    m_timer1.stop();
    showPicture(m_image1.get());
    MouseOut();
}

void ButtonFlat::onResize()
{
    for (ui::ImageControl *each : {m_image1.get(), m_image2.get(), m_image3.get()})
        each->move(0, 0, scaleWidth(), scaleHeight());
}

void ButtonFlat::onMouseDown(int button, int shift, double x, double y)
{
    if (!m_enabled)
        return;
    showPicture(m_image3.get());
    m_pressed = true;
    MouseDown(button, shift, x, y);
}

void ButtonFlat::onMouseMove(int button, int shift, double x, double y)
{
    if (!m_enabled)
        return;
    if (!m_pressed)
        showPicture(m_image2.get());
    m_timer1.start();
    MouseMove(button, shift, x, y);
}

void ButtonFlat::onMouseUp(int button, int shift, double x, double y)
{
    m_clickArmed = false;
    if (!m_enabled)
        return;
    if (!PointerOutside())
        showPicture(m_image2.get());
    m_clickArmed = m_pressed;
    m_pressed = false;
    MouseUp(button, shift, x, y);
}

// The base raises a click only for a left-button release inside after a
// press inside: dragging off a delete button cancels it.
void ButtonFlat::onClick()
{
    if (m_enabled && m_clickArmed)
        Click();
    m_clickArmed = false;
}

// ---- Stored properties

void ButtonFlat::InitProperties()
{
    m_enabled = true;
    showPicture(m_image1.get());
}

void ButtonFlat::ReadProperties(const PropertyBag &bag)
{
    m_enabled = bag.ReadProperty(QStringLiteral("Enabled"), true).toBool();
    setWindowEnabled(m_enabled);
    m_image1->setPicture(PictureOf(bag.ReadProperty(QStringLiteral("Picture"))));
    m_image2->setPicture(PictureOf(bag.ReadProperty(QStringLiteral("HoverPicture"))));
    m_image3->setPicture(PictureOf(bag.ReadProperty(QStringLiteral("ClickPicture"))));
}

void ButtonFlat::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("Picture"), StoredPicture(m_image1->picture()));
    bag.WriteProperty(QStringLiteral("HoverPicture"), StoredPicture(m_image2->picture()));
    bag.WriteProperty(QStringLiteral("ClickPicture"), StoredPicture(m_image3->picture()));
}
