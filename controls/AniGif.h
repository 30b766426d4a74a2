#pragma once
// The animated GIF player. LoadFile cuts the file into frames (GifFrames.h),
// each with its delay, disposal and offset, and a timer composes them one
// after another onto a hidden picture of the GIF's logical screen, whose copy
// the visible picture shows stretched over the control. Transparent pixels of
// a frame (its own transparent colour) let the composed picture show through.
//
// A plain frame (GifDecodeFrame) is decoded here straight from the file;
// any other goes to Qt's GIF reader as a one-frame GIF read from the file.
//
// The file is walked as far as the frames shown need it: frame 1 shows as
// soon as it is decoded, and the rest of the file is cut when a later frame
// is due or the frames are counted. Each frame's bytes are read from the
// file when it is decoded; the decoded frames of a short animation are kept
// while they all fit a small memory budget, and a longer or larger one
// decodes each frame when it is due, so it neither waits for every frame
// nor holds the file or all its frames in memory.
#include "controls/GifFrames.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <memory>
#include <vector>

class AniGif : public ui::UserControl {
    Q_OBJECT
public:
    explicit AniGif(QWidget *parent = nullptr);
    ~AniGif() override;

    // Stops, empties every picture and drops the frames.
    void Clear();
    // Draws the current frame onto the composed picture and shows it.
    void CopyTransImage();
    // Loads a GIF file and starts animating it unless DoNotStart is true (or
    // it has one frame); frame 1 is drawn at once. A file without frames is
    // shown as a still picture when it is one.
    void LoadFile(const QString &FileName, bool DoNotStart);
    // Stops the timer. With StopAtFirstFrame and StopAtOnce both true the
    // animation goes back to frame 1 and shows it.
    void StopAnimate(bool StopAtFirstFrame, bool StopAtOnce);
    // Runs the timer again from the frame where it stopped.
    void RestartAnimate();
    // Draws the next frame at once; the timer's state is unchanged.
    void NextFrame();
    // While running: the rest of the cycle passes at 1 ms a frame and the
    // animation stops on frame 1.
    void FinishCycleFast();
    void setBackColor(Colour vNewValue);
    Colour BackColor() const { return m_backColour; }
    bool TimerStatus() const { return m_timer.isActive(); }
    // True once a frame after the first was drawn, or the only frame of a one-frame file.
    bool FileMoving() const { return m_moving; }

    // MouseUp and MouseMove (of SurfaceWidget) are raised over the visible picture.

    // What is loaded and shown.
    QString currentFile() const { return m_currentFile; }
    // Counting the frames walks the rest of the file.
    int frameCount() const;
    // Whether more than one frame plays (frameCount() > 1 as far as the
    // frames say): walks no further than frame 3.
    bool severalFrames() const;
    int currentFrame() const { return m_currentFrame; }
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    // Frame n (1 to frameCount()); an empty description for any other n.
    GifFrameInfo frameInfo(int n) const { return n >= 1 && n <= frameCount() ? m_frames[n - 1].info : GifFrameInfo(); }
    int frameDelay(int n) const { return frameInfo(n).delay; }
    int frameDisposal(int n) const { return frameInfo(n).disposal; }
    int frameLeft(int n) const { return frameInfo(n).left; }
    int frameTop(int n) const { return frameInfo(n).top; }
    // The picture of frame n, decoded from memory (null when its bytes do not decode).
    QImage framePicture(int n);
    // The composed picture and what the visible picture shows.
    const QImage &composedPicture() const { return m_composed; }
    const QImage &visiblePicture() const { return m_visible->picture(); }
    int timerInterval() const { return m_timer.interval(); }

    // Decoded frames are kept when all the frames fit this many bytes (1 MiB
    // by default); a longer or larger animation decodes each frame when due.
    void setFrameCacheBytes(qint64 bytes) { m_cacheBudget = bytes; }

protected:
    void onResize() override;

private:
    struct Frame {
        GifFrameInfo info;
        enum class State { Untried, Decoded, Failed } state = State::Untried;
        QImage picture; // kept only while the budget allows
    };

    void step();
    void unloadFrames();
    // Walks the file until `count` frames are known or it is over.
    void walkTo(int count);
    // The walk is over: a final frame that does not decode is dropped, a
    // file found too large is refused.
    void finishWalk();
    // Reads up to `count` bytes of the file at `pos`; answers how many it read.
    std::size_t readFile(std::size_t pos, std::uint8_t *out, std::size_t count);
    QImage decode(Frame &frame);
    // The frame decoded by GifDecodeFrame; null when it is left to Qt's reader.
    QImage decodePlain(const GifFrameInfo &info);
    // Drops the composed picture; the next frame drawn starts a fresh one.
    void dropComposed();
    // Makes the composed picture, filled with the back colour, when there is none.
    void makeComposed();
    QRect screenRect() const;
    void showComposed();
    QColor backQColor() const;

    std::unique_ptr<ui::ImageControl> m_visible; // owned: it leaves the surface as it goes
    QTimer m_timer;
    QFile m_file;        // open while its frames are shown
    QByteArray m_header; // the file's header and global colour table
    std::unique_ptr<GifFrameWalker> m_walker;
    std::size_t m_taken = 0; // the walker's frames taken into m_frames
    bool m_walked = true;    // the walk is over
    std::vector<Frame> m_frames;
    QImage m_composed;
    // What a frame with disposal 3 covered before it was drawn.
    QImage m_restoreArea;
    QPoint m_restoreAt;
    int m_restoreFrame = 0;

    Colour m_backColour;
    QString m_currentFile;
    bool m_stopAtFirst = false;
    bool m_fastFinish = false;
    bool m_moving = false;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_currentFrame = 0;
    qint64 m_cacheBudget = 1LL * 1024 * 1024;
    qint64 m_cacheUsed = 0;
    qint64 m_walkedBytes = 0; // the decoded size of the frames walked so far
    bool m_keepFrames = true; // false once they are known not to fit the budget
};
