#include "controls/NewLabelBase.h"

#include <QVariant>

namespace {
const QString kCaption = QStringLiteral("Caption");
const QString kBackColor = QStringLiteral("BackColor");
} // namespace

NewLabelBase::NewLabelBase(QWidget *parent)
    : ui::UserControl(parent), m_label1(std::make_unique<ui::LabelControl>(this))
{
    surface().setBackColor(SystemColour::ButtonFace);
    m_label1->setForeColor(SystemColour::WindowText);
    m_label1->setBackOpaque(true);
    ui::RelayMouseEvents(*m_label1, *this);
    setMouseTracking(true);
}

NewLabelBase::~NewLabelBase() = default;

void NewLabelBase::setCaption(const QString &mCaption)
{
    m_label1->setCaption(mCaption);
    PropertyChanged(kCaption);
}

QString NewLabelBase::Caption() const
{
    return m_label1->caption();
}

void NewLabelBase::setBackColor(Colour New_BackColor)
{
    m_labelBackColor = New_BackColor;
    m_label1->setBackColor(New_BackColor);
    ui::UserControl::setBackColor(New_BackColor);
    PropertyChanged(kBackColor);
}

void NewLabelBase::Refresh()
{
    m_label1->refresh();
}

void NewLabelBase::InitProperties()
{
    m_labelBackColor = SystemColour::ButtonFace;
    m_label1->setBackColor(m_labelBackColor);
    m_label1->setCaption(QString());
}

void NewLabelBase::ReadProperties(const PropertyBag &bag)
{
    m_label1->setCaption(bag.ReadProperty(kCaption, QString()).toString());
    m_labelBackColor = bag.ReadProperty(kBackColor, SystemColour::ButtonFace).toUInt();
    m_label1->setBackColor(m_labelBackColor);
}

void NewLabelBase::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(kCaption, m_label1->caption(), QString());
    bag.WriteProperty(kBackColor, m_labelBackColor, SystemColour::ButtonFace);
}
