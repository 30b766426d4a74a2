#pragma once
// The push button of the programs: a raised or sunken 3-D face, rectangular
// or elliptical, a picture stretched over the middle of the face, a centred
// caption and a dotted focus mark. It paints itself on every paint, press
// and release; nothing is cached.
//
// Two enabled states: the Enabled field (blocks the mouse, the keys and the
// events; painting and focus go on) and the window's own state, which
// greys the caption and which only loading the stored "Enabled" changes.
#include "controls/FaceControl.h"
#include "platform/ui/GraphicControls.h"

#include <QImage>
#include <memory>

class Button : public FaceControl {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);
    ~Button() override;

    // Outline codes of Shape; any other value paints no face at all.
    static constexpr int RectangleShape = 0;
    static constexpr int EllipseShape = 1;

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool New_Enabled);
    QImage Picture() const;
    void setPicture(const QImage &New_Picture);
    int Shape() const { return m_shape; }
    void setShape(int New_Shape);

    // State the paint reads, for hosts and tests that look.
    bool Pressed() const { return m_pressed; }
    bool HasFocus() const { return m_hasFocus; }
    int FaceWidth() const { return m_faceWidth; }
    int FaceHeight() const { return m_faceHeight; }

    // The picture holder over the face (mouse positions over it are relative to it).
    const ui::ImageControl &Image1() const { return *m_image1; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    void onGotFocus() override;
    void onLostFocus() override;
    void onClick() override;
    int onKeyDown(int keyCode, int shift) override;
    int onKeyPress(int keyAscii) override;
    int onKeyUp(int keyCode, int shift) override;
    void onMouseDown(int button, int shift, double x, double y) override;
    void onMouseMove(int button, int shift, double x, double y) override;
    void onMouseUp(int button, int shift, double x, double y) override;
    void onPaint() override;
    void changeEvent(QEvent *event) override;

private:
    void image1Click();
    void press(int &button, int &shift, double &x, double &y);
    void release(int &button, int &shift, double &x, double &y);
    void paintFace();
    void DrawRectangleFace();
    void DrawEllipseFace();
    void DrawCaption();
    void DrawFocusMark();
    void DrawRectangleFocusMark();
    void DrawEllipseFocusMark();

    std::unique_ptr<ui::ImageControl> m_image1;
    // Widened from 16 bits: a face wider than 32 767 twips stays correct.
    int m_faceHeight = 0;
    int m_faceWidth = 0;
    int m_shape = RectangleShape;
    bool m_pressed = false;
    bool m_enabled = true;
    bool m_hasFocus = false;
};
