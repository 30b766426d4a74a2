#include "controls/NewLabel2.h"

#include <QVariant>

namespace {
const QString kRightAdjust = QStringLiteral("RightAdjust");
} // namespace

NewLabel2::NewLabel2(QWidget *parent)
    : NewLabelBase(parent),
      // The frame lies above the label.
      m_lineTop(std::make_unique<ui::LineControl>(this)), m_lineBottom(std::make_unique<ui::LineControl>(this)),
      m_lineLeft(std::make_unique<ui::LineControl>(this)), m_lineRight(std::make_unique<ui::LineControl>(this))
{
    label1().move(0, 30, 1200, 255);
}

NewLabel2::~NewLabel2() = default;

bool NewLabel2::RightAdjust() const
{
    return Label1().alignment() == ui::LabelControl::RightJustify;
}

void NewLabel2::setRightAdjust(bool New_RightAdjust)
{
    label1().setAlignment(New_RightAdjust ? ui::LabelControl::RightJustify : ui::LabelControl::LeftJustify);
    PropertyChanged(kRightAdjust);
}

void NewLabel2::InitProperties()
{
    NewLabelBase::InitProperties();
    ui::UserControl::setBackColor(BackColor());
    label1().setAlignment(ui::LabelControl::LeftJustify);
}

void NewLabel2::ReadProperties(const PropertyBag &bag)
{
    NewLabelBase::ReadProperties(bag);
    ui::UserControl::setBackColor(BackColor());
    label1().setAlignment(bag.ReadProperty(kRightAdjust, false).toBool() ? ui::LabelControl::RightJustify
                                                                         : ui::LabelControl::LeftJustify);
}

void NewLabel2::WriteProperties(PropertyBag &bag) const
{
    NewLabelBase::WriteProperties(bag);
    // Always written, whatever its value.
    bag.WriteProperty(kRightAdjust, RightAdjust());
}

void NewLabel2::onResize()
{
    const double w = surface().scaleWidth(), h = surface().scaleHeight();
    label1().move(15, 30, w - 60, h);
    m_lineLeft->setPoints(0, 0, 0, h);
    m_lineRight->setPoints(w - 15, 0, w - 15, h);
    m_lineTop->setPoints(0, 0, w, 0);
    m_lineBottom->setPoints(0, h - 15, w, h - 15);
    ui::UserControl::onResize();
}
