#pragma once
// The picture window " Picture Tessivo": shows one picture file for its
// whole life. It sizes itself around the picture inside the work area,
// keeps the picture's proportions when resized, animates GIF and MNG
// animations, and (with the setting "ShowCaptions" exactly "1") lets the
// user type a caption that is kept with the file's name in the data file.
//
// Every picture comes from the picture decoder (platform/imaging), decoded
// straight into an image no larger than the work area; the clipboard is
// never touched.
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerWindows.h"

#include <QImage>
#include <QSizeF>
#include <memory>

class AniGif;
class QLineEdit;
class QFile;
class QMovie;
class QTimer;

namespace ui {
class ImageControl;
class LabelControl;
class PictureBox;
} // namespace ui

namespace tessivo {

class SingleImage : public ui::Form {
    Q_OBJECT
public:
    SingleImage();
    ~SingleImage() override;

    static constexpr int MinWindowWidth = 2580;
    static constexpr int HorizontalMargin = 120;
    static constexpr int PictureTop = 270;

    // The invalid-picture image: our own 39 x 39 drawing.
    static QImage InvalidPicture();

    // ---- Controls, by their names.
    std::unique_ptr<ui::LabelControl> Label1; // the thin strip at the top
    std::unique_ptr<ui::LabelControl> DescriptionLabel;
    std::unique_ptr<ui::ImageControl> Picture1; // still pictures, stretched
    ui::PictureBox *Picture2;                   // MNG animations
    AniGif *Picture3;                           // GIFs of more than one image
    std::unique_ptr<ui::LabelControl> CaptionLabel;
    QLineEdit *CaptionText;
    QTimer *ResizeTimer;
    // What DimensionPicture holds: the loaded picture and its own size.
    QImage DimensionPicture;
    QImage InvalidImage;

    // ---- State (twips).
    QString PicturePath;
    QString PictureExtension;
    bool CaptionsShown = false;
    int MinWindowHeight = 885;
    double VerticalChrome = 330;
    double PictureHeight = 0, PictureWidth = 0;
    double LoadedHeight = 0, LoadedWidth = 0;
    // The last load gave the picture (not the invalid image).
    bool LoadGood = false;
    // The picture's own size in pixels (0 x 0 for a failed load).
    QSize NaturalSize;

    // Loads and shows the picture MediaCommand names.
    void LoadImage();
    void ResizeTimer_Timer();
    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;

private:
    bool DecodeFile(QSize fit);
    void SizeWindowToPicture();
    void FitPictureToWindow();
    void SizeHolders(double width, double height);
    void PlaceCaptionRow();
    void LoadCaption();
    void SaveCaption();
    QRectF WorkArea() const;

    int m_frameCount = 0;
    // The caption bar's height the chrome counts.
    double m_titleUsed = 0;
    bool m_loading = false;
    // The animation's file, which outlives the movie that reads it.
    std::unique_ptr<QFile> m_movieFile;
    std::unique_ptr<QMovie> m_movie;
};

// The face through which the shell reaches the picture window.
class SingleImageWindow : public PlayerFace {
public:
    SingleImageWindow();
    ~SingleImageWindow() override;

    ui::Form *loadedForm() const override;
    // Loads the window, which loads and shows MediaCommand's picture.
    ui::Form *form() override;
    bool load() override;

    SingleImage *window() const;

private:
    OwnedWindow<SingleImage> m_window;
};

} // namespace tessivo
