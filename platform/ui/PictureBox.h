#pragma once
// A picture box: a child surface that shows a picture behind what is drawn
// on it, optionally inside the sunken frame, and holds other controls.
#include "platform/ui/SurfaceWidget.h"

namespace ui {

class PictureBox : public SurfaceWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QImage &picture() const { return surface().picture(); }
    // Clears the drawing and shows the picture; with autoSize the box takes its size.
    void setPicture(const QImage &picture);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // 0 no border, 1 the sunken frame.
    int borderStyle() const { return borderPixels() > 0 ? 1 : 0; }
    void setBorderStyle(int style) { setBorderPixels(style ? 2 : 0); }

private:
    // Takes the picture's size (with autoSize); true when the size changed.
    bool fit(const QImage &picture);
    bool m_autoSize = false;
};

} // namespace ui
