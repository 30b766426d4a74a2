#pragma once
// One line of text on a back colour inside a thin frame; the text can be
// aligned to the right. The label follows the control's size. The label's
// click and mouse events and the control's key events are relayed to the
// host.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <memory>

class NewLabel2 : public ui::UserControl {
    Q_OBJECT
public:
    explicit NewLabel2(QWidget *parent = nullptr);
    ~NewLabel2() override;

    void setCaption(const QString &mCaption);
    QString Caption() const;
    // The window handle as a number.
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }
    Colour BackColor() const { return m_labelBackColor; }
    void setBackColor(Colour New_BackColor);
    bool RightAdjust() const;
    void setRightAdjust(bool New_RightAdjust);
    void Refresh();

    const ui::LabelControl &Label1() const { return *m_label1; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    // Only the label's mouse events reach the host.
    void onClick() override {}
    void onDblClick() override {}
    void onMouseDown(int, int, double, double) override {}
    void onMouseMove(int, int, double, double) override {}
    void onMouseUp(int, int, double, double) override {}

private:
    void applyBackColor(Colour colour);

    std::unique_ptr<ui::LabelControl> m_label1;
    std::unique_ptr<ui::LineControl> m_lineTop, m_lineBottom, m_lineLeft, m_lineRight;
    Colour m_labelBackColor = SystemColour::ButtonFace;
};
