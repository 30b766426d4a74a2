#pragma once
// A caption bar over a list: a raised 3-D panel in a face colour with a
// centred caption. It takes no input and raises no events; hosts only set
// its properties.
#include "platform/ui/UserControl.h"

#include <QFont>

class Headings : public ui::UserControl {
    Q_OBJECT
public:
    explicit Headings(QWidget *parent = nullptr);

    QFont Font() const;
    void setFont(const QFont &New_Font);
    // The pen colour of the surface: outside painting, the caption colour.
    Colour ForeColor() const;
    void setForeColor(Colour New_ForeColor);
    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour New_BackColor);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);

    // Draws the whole bar again at once.
    void Refresh();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void AmbientChanged(const QString &propertyName) override;
    void onPaint() override;

private:
    Colour m_foreColor = SystemColour::ButtonText;
    Colour m_backColor = SystemColour::ButtonFace;
    QString m_caption;
};
