#pragma once
// The base of the custom controls. The host keeps a control's design
// settings as stored properties (a PropertyBag): a new instance runs
// InitProperties, a placed one ReadProperties from the host's bag, and
// saving runs WriteProperties into it. A setter that changes a stored
// property calls PropertyChanged, which tells the host.
//
// Ambient properties (back colour, fore colour, font) come from the surface
// widget the control is placed on; AmbientChanged tells of each change.
//
// The control has two enabled states: its own enabled field (each control
// keeps it and decides what it blocks) and the enabled state of its window
// (QWidget::setEnabled: a disabled window takes neither focus nor input).
#include "platform/core/PropertyBag.h"
#include "platform/ui/SurfaceWidget.h"

namespace ui {

struct AmbientProperties {
    Colour BackColor;
    Colour ForeColor;
    QFont Font;
    bool UserMode;
};

class UserControl : public SurfaceWidget {
    Q_OBJECT
public:
    explicit UserControl(QWidget *parent = nullptr);

    // Driven by the host.
    void initNew();                    // a newly placed control
    void load(const PropertyBag &bag); // a control placed with stored settings
    void save(PropertyBag &bag) const; // writes the settings that differ from their defaults

    // The host hears here which stored property changed.
    Event<const QString &> PropertyChangedNotice;

    AmbientProperties Ambient() const;

    // The enabled state of the control's window.
    bool windowEnabled() const { return isEnabled(); }
    void setWindowEnabled(bool on) { setEnabled(on); }

    void ambientPropertyChanged(const QString &name) override { AmbientChanged(name); }

protected:
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag &bag) { Q_UNUSED(bag); }
    virtual void WriteProperties(PropertyBag &bag) const { Q_UNUSED(bag); }
    virtual void AmbientChanged(const QString &propertyName) { Q_UNUSED(propertyName); }

    // Tells the host that the stored property `key` changed.
    void PropertyChanged(const QString &key);
};

} // namespace ui
