#pragma once
// A caption drawn twice: in the text colour and, offset down and to the
// right, in a shadow colour behind it, which gives it a raised look. The
// text and its shadow are centred together in the control. The control
// relays the click, key and mouse events of its surface and of its labels.
//
// An invalid value for BackStyle, BorderStyle or AutoSize is refused: the
// setter answers false, changes nothing and raises ErrorRaised with the
// error's number and description for the code that set it.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QFont>
#include <QImage>
#include <array>
#include <memory>

class Label3D : public ui::UserControl {
    Q_OBJECT
public:
    explicit Label3D(QWidget *parent = nullptr);
    ~Label3D() override;

    // Error numbers of the refused values.
    static constexpr int InvalidBackStyle = static_cast<int>(0x800403E9u);
    static constexpr int InvalidBorderStyle = static_cast<int>(0x800403EAu);
    static constexpr int InvalidAutoSize = static_cast<int>(0x800403EBu);

    // Indexes of the two labels.
    static constexpr int TextLabel = 0;
    static constexpr int ShadowLabel = 1;

    Colour BackColor() const { return backColor(); }
    void setBackColor(Colour New_BackColor);
    QFont Font() const;
    void setFont(const QFont &New_Font);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return m_backStyle; }
    bool setBackStyle(int New_BackStyle);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    bool setBorderStyle(int New_BorderStyle);
    void Refresh();
    QString Caption() const;
    void setCaption(const QString &New_Caption);
    Colour Color1() const;
    void setColor1(Colour New_Color1);
    Colour Color2() const;
    void setColor2(Colour New_Color2);
    int ShadowLeft() const { return m_shadowLeft; }
    void setShadowLeft(int New_ShadowLeft);
    int ShadowTop() const { return m_shadowTop; }
    void setShadowTop(int New_ShadowTop);
    // 1: the host sizes the control; 0: every resize fits the control to the text and shadow.
    int AutoSize() const { return m_autoSize; }
    bool setAutoSize(int New_AutoSize);
    QImage MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QImage &New_MouseIcon);
    // The pointer codes 0 (default) to 15, and 99 for MouseIcon.
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int New_MousePointer);

    // The error of a refused value: its number and description.
    ui::Event<int, const QString &> ErrorRaised;

    const ui::LabelControl &Label(int index) const { return *m_label.at(static_cast<size_t>(index)); }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void layOut();
    void FitToCaption();
    bool refuse(int number, const QString &description);
    void applyBackStyle(int style);
    void applyBorderStyle(int style);
    void showPointer(bool overLabel);

    std::array<std::unique_ptr<ui::LabelControl>, 2> m_label;
    int m_shadowLeft = 25;
    int m_shadowTop = 25;
    int m_autoSize = 1;
    int m_backStyle = 0;
    int m_borderStyle = 0;
    // The surface's pointer and the labels' pointer: loading sets only the
    // surface's, MousePointer and MouseIcon set both.
    int m_mousePointer = 0;
    QImage m_mouseIcon;
    int m_labelPointer = 0;
    QImage m_labelIcon;
};
