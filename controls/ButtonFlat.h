#pragma once
// A borderless button drawn by three pictures: the normal one, a hover
// picture while the pointer is over it and a click picture while it is
// pressed. No notice comes when the pointer leaves a window, so a timer
// polls the pointer's place and brings back the normal picture (MouseOut).
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <memory>

// Where the pointer is on the screen.
class CursorSource {
public:
    virtual ~CursorSource() = default;
    virtual QPoint globalPosition() const = 0;
};

// The real pointer (QCursor::pos()).
class ScreenCursor : public CursorSource {
public:
    QPoint globalPosition() const override;
};

class ButtonFlat : public ui::UserControl {
    Q_OBJECT
public:
    explicit ButtonFlat(QWidget *parent = nullptr);
    ~ButtonFlat() override;

    // When off, mouse actions change nothing and raise nothing; the
    // window's own enabled state is left alone.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool New_Enabled);

    QImage Picture() const;
    void setPicture(const QImage &New_Picture);
    QImage HoverPicture() const;
    void setHoverPicture(const QImage &New_Picture);
    QImage ClickPicture() const;
    void setClickPicture(const QImage &New_Picture);

    // Where the pointer is read from (null: the real pointer).
    void setCursorSource(std::shared_ptr<const CursorSource> source);

    // Raised when the polling finds the pointer outside the button.
    ui::Event<> MouseOut;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    void onMouseDown(int button, int shift, double x, double y) override;
    void onMouseMove(int button, int shift, double x, double y) override;
    void onMouseUp(int button, int shift, double x, double y) override;
    void onClick() override;

private:
    bool PointerOutside() const;
    void showPicture(ui::ImageControl *image);
    void timerTick();

    std::unique_ptr<ui::ImageControl> m_image1, m_image2, m_image3;
    QTimer m_timer1;
    std::shared_ptr<const CursorSource> m_cursor;
    bool m_enabled = true;
    bool m_pressed = false;
    bool m_clickArmed = false;
};
