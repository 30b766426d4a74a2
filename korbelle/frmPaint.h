#pragma once
// The picture window: a child window of the main window, one per picture,
// thin over its PictureDocument. Its viewport `Back` holds the paint area,
// which has the zoomed picture's size and place but no image of its own:
// it draws the part it shows from the document (RenderView) whenever it is
// painted. Presses, drags and releases on it go to the document's mouse
// steps (and through them to the drawing engine); the window itself keeps
// the layout, the magnifier's zoom steps, the pointer labels of the main
// window, the tool's pointer and the eyedropper's colour display. A changed
// picture asks to be saved when its window closes.
#include "korbelle/PictureWindow.h"
#include "korbelle/core/CImageInfo.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/ui/Form.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QScrollBar;

namespace ui {
class PictureBox;
}

namespace korbelle {

class frmPaint;

// The zoomed view, drawn on demand from the document.
class PaintAreaView : public QWidget {
    Q_OBJECT
public:
    explicit PaintAreaView(frmPaint *window, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    frmPaint *m_window;
    QImage m_frame; // the last frame drawn, whose pixels the next one reuses
};

class frmPaint : public ui::Form, public PictureWindow {
    Q_OBJECT
public:
    frmPaint();
    ~frmPaint() override;

    ui::Form *form() override { return this; }
    PictureDocument &document() override { return m_doc; }
    bool OpenPictureFile(const QString &path) override;
    bool PictureTooLarge() const override { return m_pictureTooLarge; }
    void Form_Activate() override;
    void Form_Resize() override;
    void ChangeZoomFactor() override;
    void RealignZoom(double x, double y) override;
    void ApplyToolPointer() override;

    // The members both faces have, as the form's.
    QString caption() const { return ui::Form::caption(); }
    void setCaption(const QString &text) { ui::Form::setCaption(text); }
    void Show(bool modal = false) { ui::Form::Show(modal); }
    bool Unload(int mode = ui::unload::FormCode) { return ui::Form::Unload(mode); }

    // The controls.
    QWidget *Back;
    PaintAreaView *PaintArea;
    QScrollBar *HScroll1;
    QScrollBar *VScroll1;
    QPlainTextEdit *TextInput;
    QLabel *lblTextSize;

    // The paint area's mouse (view pixels of its inner area; buttons 1
    // left, 2 right, 4 middle) and its focus.
    void PaintArea_MouseDown(int button, double x, double y);
    void PaintArea_MouseMove(double x, double y);
    void PaintArea_MouseUp(int button, double x, double y);
    void PaintArea_GotFocus();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &keyCode, int &shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Scrolled();
    void FollowTextInput();
    // The box sized to its text and one "M".
    void ResizeTextInput();
    void ShowPixelColor(QPoint pixel);
    void HideInformation();
    // The close question's answer: false when the window is to stay.
    bool SaveBeforeClosing();

    PictureDocument m_doc;
    bool m_pictureTooLarge = false;
    std::unique_ptr<CImageInfo> m_imageInfo;
    bool m_laying = false;
};

} // namespace korbelle
