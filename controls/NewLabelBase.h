#pragma once
// What the two one-line labels (NewLabel, NewLabel2) share: one label child
// painted on a back colour, its caption and back colour stored, and only
// the label's click and mouse events relayed to the host (the control's own
// key events reach the host as any control's do).
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <memory>

class NewLabelBase : public ui::UserControl {
    Q_OBJECT
public:
    ~NewLabelBase() override;

    void setCaption(const QString &mCaption);
    QString Caption() const;
    // The window handle as a number.
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }
    Colour BackColor() const { return m_labelBackColor; }
    // The label's and the control's back colour.
    void setBackColor(Colour New_BackColor);
    void Refresh();

    const ui::LabelControl &Label1() const { return *m_label1; }

protected:
    explicit NewLabelBase(QWidget *parent);

    // The stored back colour goes to the label only (a derived control
    // that paints its own surface in it too does so after these).
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    // Only the label's mouse events reach the host.
    void onClick() override {}
    void onDblClick() override {}
    void onMouseDown(int, int, double, double) override {}
    void onMouseMove(int, int, double, double) override {}
    void onMouseUp(int, int, double, double) override {}

    ui::LabelControl &label1() { return *m_label1; }

private:
    std::unique_ptr<ui::LabelControl> m_label1;
    Colour m_labelBackColor = SystemColour::ButtonFace;
};
