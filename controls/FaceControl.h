#pragma once
// What the push button and the caption bar share: a 3-D face in a back
// colour on the host's background, a centred caption in a fore colour and
// a font, and those four stored with the control.
#include "platform/ui/UserControl.h"

#include <QFont>
#include <initializer_list>

class FaceControl : public ui::UserControl {
    Q_OBJECT
public:
    QFont Font() const;
    void setFont(const QFont &New_Font);
    // The pen colour of the surface: outside painting, the caption colour.
    Colour ForeColor() const;
    void setForeColor(Colour New_ForeColor);
    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour New_BackColor);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);

protected:
    // `className` is the caption of a new control.
    FaceControl(QWidget *parent, const QString &className);

    // Shows a changed property: by default at the next paint.
    virtual void faceChanged() { invalidate(); }

    // The caption, colours and font as parts of the stored properties.
    void initFace();
    void readFace(const PropertyBag &bag);
    void writeFace(PropertyBag &bag) const;
    // A new host background shows at the next paint.
    void AmbientChanged(const QString &propertyName) override;

    // Starts painting: clears the surface; a pen of one pixel in the
    // host's background colour, a solid fill in the face colour.
    void beginFace();
    enum class Edge { TopLeft, BottomRight };
    // One edge of a face of W x H twips as rings of lines a pixel apart,
    // one colour each from the outside in (at most three). The outer bottom
    // line reaches a pixel past the corner; the inner bottom and right lines
    // stop a third of a pixel short of the ring outside them.
    void drawEdge(Edge edge, double W, double H, std::initializer_list<Colour> rings);
    // Prints the caption centred (at least 5 twips in) in `ink` over the
    // face; the pen is the fore colour again afterwards.
    void printCaption(Colour ink);

    Colour m_foreColor = SystemColour::ButtonText;
    Colour m_backColor = SystemColour::ButtonFace;
    QString m_caption;

private:
    QString m_className;
};
