#pragma once
// The caption bar of the player program's skinned windows, placed across the
// top of a window without a caption of its own: a raised tab with the
// window's icon and caption, a minimise area (yellow) and a close area (red)
// at the right, dark while its window is the active window and lighter
// otherwise. Presses on it are reported so that the host can move its window.
//
// Its height is always 375 twips. The host gives it its window's handle
// (FormHandle); from then on it follows the program's active window.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QImage>
#include <array>
#include <memory>

class NewHeader : public ui::UserControl {
    Q_OBJECT
public:
    explicit NewHeader(QWidget *parent = nullptr);
    ~NewHeader() override;

    static constexpr int FixedHeight = 375;
    static constexpr Colour ActiveColour = RGB(90, 90, 90);
    static constexpr Colour InactiveColour = RGB(150, 150, 150);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);
    QImage Icon() const;
    // An unusable picture leaves the icon empty.
    void setIcon(const QImage &New_Icon);
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }
    // The host window's handle; a value above 0 makes the bar follow
    // whether that window is active.
    void setFormHandle(qint64 New_FormHandle);
    qint64 FormHandle() const { return m_formHandle; }
    Colour BackColor() const { return m_backColor; }
    // -1 is RGB(90,90,90).
    void setBackColor(Colour New_BackColor);

    // Which area a press at (x, y) twips on the bar itself falls in.
    enum class Area { Bar, Close, Minimize };
    Area AreaAt(double x, double y) const;

    // Raised in this order for a press in an area: FormMinimize or FormClose,
    // then MouseDown (unless the host closed in FormClose).
    ui::Event<> FormMinimize;
    ui::Event<> FormClose;

    // The parts, for looking at (laid out for the bar's size).
    const ui::LabelControl &CaptionLabel() const;
    const ui::ImageControl &Image1() const { return *m_image1; }
    const ui::ShapeControl &Shape1() const;
    const ui::ShapeControl &Shape2() const;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    void onMouseDown(int button, int shift, double x, double y) override;

private:
    // Snaps the height and lays the parts out for the width (a hidden
    // control is told of no resize, so the members see to it themselves).
    void ensureLayout() const;
    void layoutParts();
    void followActiveWindow();
    // A line of the outline or of the tab's ends.
    ui::LineControl &addLine(Colour colour, int widthPixels = 1);

    QString m_caption;
    qint64 m_formHandle = 0;
    Colour m_backColor = ActiveColour;
    bool m_following = false;
    int m_laidOutWidth = -1;

    std::unique_ptr<ui::ImageControl> m_image1;
    std::unique_ptr<ui::LabelControl> m_captionLabel, m_label1, m_label2;
    std::unique_ptr<ui::ShapeControl> m_shape1, m_shape2;
    // Line1 .. Line20 by number (index 0 unused), LineBottom(1) and (2).
    std::array<std::unique_ptr<ui::LineControl>, 21> m_line;
    std::array<std::unique_ptr<ui::LineControl>, 3> m_lineBottom;
};
