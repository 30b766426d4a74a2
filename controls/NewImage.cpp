#include "controls/NewImage.h"


#include "common/ProgramServices.h"
#include "platform/ui/Pointers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The cell's picture leaves the mouse to the cell, which raises its events.
class CellPicture : public ui::ImageControl {
public:
    using ui::ImageControl::ImageControl;
    bool takesMouse() const override { return false; }
};

} // namespace

QCursor NewImage::CustomPointer()
{
    // A pointing hand whose index finger tip is the hot spot.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath hand;
    hand.moveTo(10, 3);
    hand.quadTo(12, 0, 14, 3);
    hand.lineTo(14, 12);
    hand.lineTo(17, 12);
    hand.lineTo(17, 14);
    hand.lineTo(20, 14);
    hand.lineTo(20, 16);
    hand.lineTo(23, 16);
    hand.lineTo(23, 25);
    hand.lineTo(20, 30);
    hand.lineTo(10, 30);
    hand.lineTo(5, 22);
    hand.lineTo(4, 17);
    hand.lineTo(6, 16);
    hand.lineTo(10, 19);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.drawLine(14, 12, 14, 20);
    p.drawLine(17, 14, 17, 20);
    p.drawLine(20, 16, 20, 20);
    p.end();
    return QCursor(pixmap, 12, 1);
}

NewImage::NewImage(QWidget *parent) : ui::UserControl(parent), m_image1(std::make_unique<CellPicture>(this))
{
    m_image1->setStretch(true);
    setMouseTracking(true);
}

NewImage::~NewImage() = default;

const QImage &NewImage::shownPicture() const
{
    return m_image1->picture();
}

void NewImage::applyPointer(int code)
{
    m_pointerCode = code;
    if (code == 0)
        unsetCursor();
    else if (code == ui::CustomPointer)
        setCursor(CustomPointer());
    else
        setCursor(ui::StandardPointer(code));
}

void NewImage::setMousePointer(int mPointer)
{
    applyPointer(mPointer != 0 ? ui::CustomPointer : 0);
    PropertyChanged(QStringLiteral("MousePointer"));
}

void NewImage::setImage(const QImage &mImage)
{
    m_image1->setPicture(mImage);
}

void NewImage::LoadFile(const QString &iFile, const ui::SurfaceWidget *iPic)
{
    m_loadedFile = iFile;
    if (iFile.isEmpty())
        m_image1->setPicture({});
    else if (iPic)
        // The box's picture itself, not the box drawn with it: a picture
        // that lets its background through shows the cell's, as the picture
        // window shows its own.
        m_image1->setPicture(iPic->surface().picture().isNull() ? iPic->surface().image() : iPic->surface().picture());
}

void NewImage::LoadDeleted()
{
    m_image1->setPicture(Services().DeletedImage().toImage());
}

void NewImage::Refresh()
{
    m_image1->refresh();
    repaint();
}

void NewImage::Cls()
{
    m_image1->setPicture({});
}

void NewImage::onResize()
{
    m_image1->move(0, 0, scaleWidth(), scaleHeight());
}

void NewImage::InitProperties()
{
    m_loadedFile.clear();
    applyPointer(0);
}

void NewImage::ReadProperties(const PropertyBag &bag)
{
    m_mouseIconText = bag.ReadProperty(QStringLiteral("MouseIcon"), QString()).toString();
    bool ok = false;
    const int code = bag.ReadProperty(QStringLiteral("MousePointer"), 0).toInt(&ok);
    applyPointer(ok ? code : 0);
}

void NewImage::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("MouseIcon"), m_mouseIconText, QString());
    bag.WriteProperty(QStringLiteral("MousePointer"), m_pointerCode, 0);
}
