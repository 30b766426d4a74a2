#pragma once
// One line of text on a back colour, without a frame. The label takes the
// size of its text; the control keeps its own size until Resize is called.
// The label's click and mouse events and the control's key events are
// relayed to the host.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <memory>

class NewLabel : public ui::UserControl {
    Q_OBJECT
public:
    explicit NewLabel(QWidget *parent = nullptr);
    ~NewLabel() override;

    void setCaption(const QString &mCaption);
    QString Caption() const;
    // The window handle as a number.
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }
    Colour BackColor() const { return m_labelBackColor; }
    void setBackColor(Colour New_BackColor);
    void Refresh();
    // The control takes the size of its label.
    void Resize();

    const ui::LabelControl &Label1() const { return *m_label1; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    // Only the label's mouse events reach the host.
    void onClick() override {}
    void onDblClick() override {}
    void onMouseDown(int, int, double, double) override {}
    void onMouseMove(int, int, double, double) override {}
    void onMouseUp(int, int, double, double) override {}

private:
    std::unique_ptr<ui::LabelControl> m_label1;
    Colour m_labelBackColor = SystemColour::ButtonFace;
};
