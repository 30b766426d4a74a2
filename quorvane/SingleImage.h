#pragma once
// The picture window " Picture": the selected picture of the thumbnails
// (or the search's file), shrunk to fit the room the child area leaves and
// never enlarged; maximised, fitted to the window. A GIF of two or more
// frames plays at its own size. With the setting "ShowCaptions" on, a
// caption box below the picture reads and stores the picture's caption
// (FileCaptions) on Enter and when it loses the focus. In a slideshow it
// shows the picture only, over the slideshow's backdrop.
#include "quorvane/DisplayWindow.h"

#include <QSize>
#include <memory>

class AniGif;
class QLineEdit;

namespace ui {
class ImageControl;
class LabelControl;
} // namespace ui

namespace quorvane {

class SingleImage : public DisplayWindow {
    Q_OBJECT
public:
    // Margins and rows, twips.
    static constexpr int Margin = 60;
    static constexpr int PictureTop = RowTop + RowHeight + 60;
    static constexpr int CaptionRow = 405;

    SingleImage();
    ~SingleImage() override;

    std::unique_ptr<ui::ImageControl> Picture1;
    AniGif *Picture3; // GIFs of two or more frames, at their own size
    std::unique_ptr<ui::LabelControl> CaptionLabel;
    QLineEdit *CaptionText;

    // The room the window may take (written by the load and the rebuild).
    int WorkHeight = 0, WorkWidth = 0;
    // The size the picture is shown at.
    double PictureHeight = 0, PictureWidth = 0;
    // The picture's own size in pixels; empty when it could not be read.
    QSize NaturalSize;
    // The file is a GIF of two or more frames.
    bool Animated() const { return m_animated; }
    // The room for the picture inside WorkWidth x WorkHeight, pixels.
    QSize PictureRoom() const;

    // Sizes the window around the picture; maximised, fits the picture in.
    void SetFormSize();
    void SetFullSize();
    // Stores the caption typed for the shown picture.
    void SaveCaption();

protected:
    void Form_Load() override;
    void ShowFile() override;
    void CloseFile() override;
    void LayoutWork() override;
    void ResizeWork() override;
    void Rewrap() override { SetFormSize(); }

private:
    double TopOfPicture() const;
    double CaptionSpace() const;
    void PlacePicture(double width, double height);
    void PlaceCaptionRow();

    QImage m_picture;
    bool m_animated = false;
    bool m_captions = false;
    QString m_loadedCaption;
};

} // namespace quorvane
