#include "controls/NewLabel2.h"

#include <QVariant>

namespace {
const QString kCaption = QStringLiteral("Caption");
const QString kRightAdjust = QStringLiteral("RightAdjust");
const QString kBackColor = QStringLiteral("BackColor");
} // namespace

NewLabel2::NewLabel2(QWidget *parent)
    : ui::UserControl(parent), m_label1(std::make_unique<ui::LabelControl>(this)),
      // The frame lies above the label.
      m_lineTop(std::make_unique<ui::LineControl>(this)), m_lineBottom(std::make_unique<ui::LineControl>(this)),
      m_lineLeft(std::make_unique<ui::LineControl>(this)), m_lineRight(std::make_unique<ui::LineControl>(this))
{
    surface().setBackColor(SystemColour::ButtonFace);
    m_label1->setForeColor(SystemColour::WindowText);
    m_label1->setBackOpaque(true);
    m_label1->move(0, 30, 1200, 255);
    ui::RelayMouseEvents(*m_label1, *this);
    setMouseTracking(true);
}

NewLabel2::~NewLabel2() = default;

void NewLabel2::setCaption(const QString &mCaption)
{
    m_label1->setCaption(mCaption);
    PropertyChanged(kCaption);
}

QString NewLabel2::Caption() const
{
    return m_label1->caption();
}

void NewLabel2::setBackColor(Colour New_BackColor)
{
    m_labelBackColor = New_BackColor;
    applyBackColor(New_BackColor);
    PropertyChanged(kBackColor);
}

bool NewLabel2::RightAdjust() const
{
    return m_label1->alignment() == ui::LabelControl::RightJustify;
}

void NewLabel2::setRightAdjust(bool New_RightAdjust)
{
    m_label1->setAlignment(New_RightAdjust ? ui::LabelControl::RightJustify : ui::LabelControl::LeftJustify);
    PropertyChanged(kRightAdjust);
}

void NewLabel2::Refresh()
{
    m_label1->refresh();
}

void NewLabel2::applyBackColor(Colour colour)
{
    m_label1->setBackColor(colour);
    ui::UserControl::setBackColor(colour);
}

void NewLabel2::InitProperties()
{
    m_labelBackColor = SystemColour::ButtonFace;
    applyBackColor(m_labelBackColor);
    m_label1->setCaption(QString());
    m_label1->setAlignment(ui::LabelControl::LeftJustify);
}

void NewLabel2::ReadProperties(const PropertyBag &bag)
{
    m_label1->setCaption(bag.ReadProperty(kCaption, QString()).toString());
    m_labelBackColor = bag.ReadProperty(kBackColor, SystemColour::ButtonFace).toUInt();
    applyBackColor(m_labelBackColor);
    m_label1->setAlignment(bag.ReadProperty(kRightAdjust, false).toBool() ? ui::LabelControl::RightJustify
                                                                          : ui::LabelControl::LeftJustify);
}

void NewLabel2::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(kCaption, m_label1->caption(), QString());
    // Always written, whatever its value.
    bag.WriteProperty(kRightAdjust, RightAdjust());
    bag.WriteProperty(kBackColor, m_labelBackColor, SystemColour::ButtonFace);
}

void NewLabel2::onResize()
{
    const double w = surface().scaleWidth(), h = surface().scaleHeight();
    m_label1->move(15, 30, w - 60, h);
    m_lineLeft->setPoints(0, 0, 0, h);
    m_lineRight->setPoints(w - 15, 0, w - 15, h);
    m_lineTop->setPoints(0, 0, w, 0);
    m_lineBottom->setPoints(0, h - 15, w, h - 15);
    ui::UserControl::onResize();
}
