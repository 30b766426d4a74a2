#include "controls/NewLabel.h"

#include "platform/core/Twips.h"

#include <QVariant>

namespace {
const QString kCaption = QStringLiteral("Caption");
const QString kBackColor = QStringLiteral("BackColor");
} // namespace

NewLabel::NewLabel(QWidget *parent) : ui::UserControl(parent), m_label1(std::make_unique<ui::LabelControl>(this))
{
    surface().setBackColor(SystemColour::ButtonFace);
    m_label1->setForeColor(SystemColour::WindowText);
    m_label1->setBackOpaque(true);
    m_label1->setAutoSize(true);
    m_label1->move(0, 0);
    ui::RelayMouseEvents(*m_label1, *this);
    setMouseTracking(true);
}

NewLabel::~NewLabel() = default;

void NewLabel::setCaption(const QString &mCaption)
{
    m_label1->setCaption(mCaption);
    PropertyChanged(kCaption);
}

QString NewLabel::Caption() const
{
    return m_label1->caption();
}

void NewLabel::setBackColor(Colour New_BackColor)
{
    m_labelBackColor = New_BackColor;
    m_label1->setBackColor(New_BackColor);
    ui::UserControl::setBackColor(New_BackColor);
    PropertyChanged(kBackColor);
}

void NewLabel::Refresh()
{
    m_label1->refresh();
}

void NewLabel::Resize()
{
    resize(twips::toPixelsX(m_label1->width()), height());
    resize(width(), twips::toPixelsY(m_label1->height()));
}

void NewLabel::InitProperties()
{
    m_labelBackColor = SystemColour::ButtonFace;
    m_label1->setBackColor(m_labelBackColor);
    m_label1->setCaption(QString());
}

void NewLabel::ReadProperties(const PropertyBag &bag)
{
    m_label1->setCaption(bag.ReadProperty(kCaption, QString()).toString());
    m_labelBackColor = bag.ReadProperty(kBackColor, SystemColour::ButtonFace).toUInt();
    m_label1->setBackColor(m_labelBackColor);
}

void NewLabel::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(kCaption, m_label1->caption(), QString());
    bag.WriteProperty(kBackColor, m_labelBackColor, SystemColour::ButtonFace);
}
