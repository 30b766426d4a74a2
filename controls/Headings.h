#pragma once
// A caption bar over a list: a raised 3-D panel in a face colour with a
// centred caption. It takes no input and raises no events; hosts only set
// its properties.
#include "controls/FaceControl.h"

class Headings : public FaceControl {
    Q_OBJECT
public:
    explicit Headings(QWidget *parent = nullptr);

    // Draws the whole bar again at once.
    void Refresh();

protected:
    // A changed property shows at once.
    void faceChanged() override { Refresh(); }
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onPaint() override;
};
