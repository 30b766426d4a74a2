#pragma once
// One line of text on a back colour inside a thin frame; the text can be
// aligned to the right. The label follows the control's size. The label's
// click and mouse events and the control's key events are relayed to the
// host.
#include "controls/NewLabelBase.h"

class NewLabel2 : public NewLabelBase {
    Q_OBJECT
public:
    explicit NewLabel2(QWidget *parent = nullptr);
    ~NewLabel2() override;

    bool RightAdjust() const;
    void setRightAdjust(bool New_RightAdjust);

protected:
    // The stored back colour is the control's own as well as the label's.
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;

private:
    std::unique_ptr<ui::LineControl> m_lineTop, m_lineBottom, m_lineLeft, m_lineRight;
};
