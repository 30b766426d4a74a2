#pragma once
// A bevelled panel with a strip of three tabs along its bottom edge. The
// control paints the panel and the tabs itself and cuts its window to the
// panel's outline (chamfered corners, notches between the tabs), so the host
// shows through there and takes the clicks. Three caption labels lie over
// the strip. Every change of the current tab raises Click with the previous
// and the new tab, even when the tab was already current.
//
// Create it, then call initNew() (a new control) or load(bag) (stored
// settings) as with every custom control; the first resize lays it out and
// paints it.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class NewTabControl : public ui::UserControl {
    Q_OBJECT
public:
    explicit NewTabControl(QWidget *parent = nullptr);
    ~NewTabControl() override;

    // Most members act only while Enabled is true; disabled, the getters
    // answer 0, empty text or no font and the setters do nothing.
    bool Enabled() const { return m_Enabled; }
    void setEnabled(bool New_Enabled);
    bool Gradient() const { return m_Gradient; }
    void setGradient(bool New_Gradient);
    std::optional<QFont> Font() const;
    void setFont(const QFont &New_Font);
    Colour ForeColor() const;
    void setForeColor(Colour New_ForeColor);
    // Kept and stored only; the painting never uses it. Dropped while Gradient is on.
    Colour BackColor() const;
    void setBackColor(Colour New_BackColor);
    // Tabs 1 to 3. A number outside that range is an error: `ok` (getter)
    // or the result (setter) is false and nothing changes.
    QString Caption(int TabNumber, bool *ok = nullptr) const;
    bool setCaption(int TabNumber, const QString &New_Caption);
    qint16 CurrentTab() const;
    void setCurrentTab(qint16 New_Tab);
    qint16 Tabs() const;
    qint16 PreviousTab() const { return m_PreviousTab; }

    // Paints with the procedure of the stored tab location (1 the bottom
    // tabs; 0, 2 and 3 paint nothing).
    void RePaint();

    // The previous and the current tab, by reference to the control's own
    // fields: a handler that assigns to them changes the control.
    ui::Event<qint16 &, qint16 &> Click;

    // Layout, for the host and tests.
    int TabWidth() const { return m_TabWidth; }
    int DoubleTabWidth() const { return m_DoubleTabWidth; }
    int TabLocation() const { return m_TabLocation; }
    // The outline in pixels; its first RegionPointCount() points are the window's shape.
    const std::array<QPoint, 13> &RegionPoints() const { return m_RegionPoints; }
    int RegionPointCount() const { return m_RegionPointCount; }
    const ui::LabelControl &CaptionLabel(int index) const { return *m_CaptionLabel.at(index - 1); }

    static constexpr Colour EdgeLight = RGB(180, 180, 180);
    static constexpr Colour EdgeDark = RGB(90, 90, 90);
    static constexpr Colour EdgeMid = RGB(130, 130, 130);
    static constexpr Colour PanelColour = RGB(238, 238, 238);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

    void onResize() override;
    void onClick() override {}
    void onDblClick() override {}
    void onMouseDown(int button, int shift, double x, double y) override;
    void onMouseMove(int button, int shift, double x, double y) override;
    void onMouseUp(int button, int shift, double x, double y) override;

private:
    void SetTabRegion();
    void PaintGreyGradient();
    void PaintTabsLocation0() {}
    void PaintTabsLocation1();
    void PaintTabsLocation2() {}
    void PaintTabsLocation3() {}
    void connectLabel(int index);

    qint16 m_Tabs = 3;
    qint16 m_CurrentTab = 0;
    qint16 m_PreviousTab = 0;
    Colour m_ForeColor = 0;
    Colour m_BackColor = 0;
    int m_RegionPointCount = 0;
    int m_TabWidth = 0;
    int m_DoubleTabWidth = 0;
    std::array<QString, 4> m_TabCaptions;
    bool m_Enabled = true;
    bool m_Gradient = false;
    int m_TabLocation = 0; // until initNew() or load() gives it
    std::array<QPoint, 13> m_RegionPoints{};
    std::array<std::unique_ptr<ui::LabelControl>, 3> m_CaptionLabel;
};
