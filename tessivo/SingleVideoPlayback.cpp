// The video window's playing side: loading a file, wrapping the window
// around the movie and fitting the movie to the window, the transport,
// position, volume and continuous play.
#include "common/FormUtilities.h"
#include "common/MsgBoxEnhanced.h"
#include "common/PathShortening.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/NewSlider.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/SingleVideo.h"
#include "tessivo/VolumeDisplay.h"
#include "tessivo/core/DisplayFit.h"
#include "tessivo/core/TessivoModule.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

namespace {

const QString MessageTitle = QStringLiteral("Video Tessivo");


} // namespace

// ---- Loading a file.

void SingleVideo::LoadVideo()
{
    if (!MediaFileFound(MediaCommand)) {
        FileFailed();
        return;
    }
    const ui::WaitPointer hourglass;
    if (!StartFile())
        FileFailed();
}

bool SingleVideo::StartFile()
{
    const QPointer<SingleVideo> alive(this);
    Timer1->stop();
    Timer2->stop();
    Closing = false;
    FreshLoad = true;
    CurrentFile = MediaCommand;
    if (windowStateCode() != ui::state::Maximized)
        VideoPlayer1->setMovieSizer(0);
    // One player at a time.
    CloseWindow(Windows().PlayCD());
    CloseWindow(Windows().PlayDVD());
    // A file without pictures is no video either.
    if (!VideoPlayer1->setFileName(CurrentFile) || !VideoPlayer1->HasVideo())
        return false;
    QCoreApplication::processEvents();
    if (!alive || !isLoaded())
        return true;
    // Only a file that loads ends a run of entries that did not.
    InvalidCount = 0;
    ShowDescription();
    Slider1->setMax(VideoPlayer1->Duration() * 100);
    Slider1->setLargeChange(displayfit::VideoLargeChange(Slider1->Max()));
    VideoPlayer1->Play();
    QCoreApplication::processEvents();
    if (!alive || !isLoaded())
        return true;
    Timer1->start();
    Timer2->start();
    if (FirstShow) {
        FirstShow = false;
        Show();
        QCoreApplication::processEvents();
        if (!alive || !isLoaded())
            return true;
        activateWindow();
        setFocus();
        ShownHeight = Height();
        ShownWidth = Width();
    }
    return true;
}

void SingleVideo::ShowDescription()
{
    const QString text = QStringLiteral(" ") + FileNamePart(CurrentFile);
    const double needed = twips::roundHalfEven(surface().textWidth(text) + 135);
    if (Width() < needed) {
        double width = needed;
        const QRectF area = WorkArea();
        if (Left() + width > area.right())
            width = area.right() - Left();
        Move(Left(), Top(), width);
    }
    DescriptionLabel->move(0, 30, Width(), 195);
    DescriptionLabel->setCaption(ShortenPathForForm(this, text, int(DescriptionLabel->width()), 3));
}

void SingleVideo::FileFailed()
{
    // Inside a playlist the entry is passed over, unless none can be played.
    if (VideoPlaylistOpen) {
        ++InvalidCount;
        if (InvalidCount >= Windows().PlayList1().rowCount()) {
            InvalidCount = 0;
            GlobalMsgBox().MsgBox(QStringLiteral("All the files in your playlist are invalid"), 0, MessageTitle);
            return;
        }
        // The next entry comes from the event loop, never from inside this load.
        if (m_nextEntryQueued)
            return;
        m_nextEntryQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_nextEntryQueued = false;
            if (isLoaded() && VideoPlaylistOpen && !Closing)
                Windows().PlayList1().GetNextItem();
        });
        return;
    }
    Unload();
    GlobalMsgBox().MsgBox(QStringLiteral("An invalid video file was selected"), 0, MessageTitle);
}

// ---- Sizing to the movie.

void SingleVideo::VideoPlayer1_OnSelfResize()
{
    // The fit sets the control itself; the window is wrapped around the movie only in the normal state.
    if (m_fitting || windowStateCode() != ui::state::Normal)
        return;
    SelfResizing = true;
    // Before the window first shows its frame is not known: it wraps again once it is.
    m_hiddenWrap = !isVisible();
    const QSizeF outer = displayfit::VideoWindowSize(QPointF(Left(), Top()), VideoPlayer1->topUnits(),
                                                     QSizeF(VideoPlayer1->widthUnits(), VideoPlayer1->heightUnits()),
                                                     MeasureTitleHeight(this), WorkArea());
    const QSize before = size();
    const int resizes = m_resizes;
    Move(Left(), Top(), outer.width(), outer.height());
    // A window system that tells the new size later: that resize is this one too.
    m_selfSize = size() != before && resizes == m_resizes ? size() : QSize();
    SelfResizing = false;
    ResizeWork();
}

void SingleVideo::Form_Resize()
{
    ++m_resizes;
    if (windowStateCode() == ui::state::Minimized) {
        setCaption(DescriptionLabel->caption());
        return;
    }
    if (SelfResizing) {
        SelfResizing = false;
        return;
    }
    if (!m_selfSize.isEmpty() && m_selfSize == size()) {
        m_selfSize = QSize();
        return;
    }
    m_selfSize = QSize();
    ResizeWork();
}

void SingleVideo::ResizeWork()
{
    if (m_hiddenWrap && isVisible() && windowStateCode() == ui::state::Normal && MeasureTitleHeight(this) > 0) {
        // The movie at its own size again, in a window that now knows its caption bar.
        m_hiddenWrap = false;
        VideoPlayer1->setMovieSizer(0);
        ShowDescription();
        return;
    }
    if (!FreshLoad)
        FocusTransport();
    if (windowStateCode() == ui::state::Maximized)
        ResizeTimer->start();
    else
        ResizeTimer_Timer();
    setCaption(QStringLiteral(" Video Tessivo"));
    FreshLoad = false;
}

void SingleVideo::ResizeTimer_Timer()
{
    ResizeTimer->stop();
    if (!isLoaded())
        return;
    ++FitCount;
    m_fitting = true;
    VideoPlayer1->setMovieSizer(1);
    m_fitting = false;
    if (Width() < displayfit::VideoMinWidth) {
        Move(Left(), Top(), displayfit::VideoMinWidth);
        VideoPlayer1->Refresh();
    } else if (Height() < displayfit::VideoMinHeight) {
        Move(Left(), Top(), Width(), displayfit::VideoMinHeight);
        VideoPlayer1->Refresh();
    } else {
        const double width = twips::roundHalfEven(Width() - 90);
        const double height = twips::roundHalfEven(Height() - VideoPlayer1->topUnits() - MeasureTitleHeight(this) - 30);
        if (twips::toPixelsX(width) != VideoPlayer1->width() || twips::toPixelsY(height) != VideoPlayer1->height())
            VideoPlayer1->VidSize(width, height);
    }
}

void SingleVideo::FocusTransport()
{
    if (VideoPlayer1->PlayState() == 2)
        pauseButton->setFocus();
    else
        playButton->setFocus();
}

// ---- Position.

void SingleVideo::Timer1_Timer()
{
    if (Slider1->Scrolling())
        return;
    SliderUpdating = true;
    Slider1->setValue(VideoPlayer1->CurrentPosition() * 100);
    SliderUpdating = false;
}

void SingleVideo::SeekToSlider()
{
    if (!SliderUpdating)
        VideoPlayer1->setCurrentPosition(twips::roundHalfEven(Slider1->value() / 100.0));
}

void SingleVideo::Slider1_GotFocus()
{
    FocusTransport();
}

// ---- Transport.

void SingleVideo::playButton_Click()
{
    VideoPlayer1->Play();
    pauseButton->setFocus();
    Timer1->start();
}

void SingleVideo::pauseButton_Click()
{
    Timer1->stop();
    VideoPlayer1->Pause();
    playButton->setFocus();
}

void SingleVideo::stopButton_Click()
{
    Timer1->stop();
    Slider1->setValue(0);
    Stopping = true;
    VideoPlayer1->StopPlay();
    QCoreApplication::processEvents();
    Stopping = false;
}

void SingleVideo::restartButton_Click()
{
    Slider1->setValue(0);
}

void SingleVideo::fbButton_Click()
{
    Slider1->setValue(std::max(0, Slider1->value() - Slider1->LargeChange()));
}

void SingleVideo::ffButton_Click()
{
    Slider1->setValue(std::min(Slider1->Max(), Slider1->value() + Slider1->LargeChange()));
}

void SingleVideo::nextButton_Click()
{
    if (VideoPlaylistOpen)
        Windows().PlayList1().GetNextItem();
    else
        Slider1->setValue(Slider1->Max());
}

// ---- End of play and continuous play.

void SingleVideo::VideoPlayer1_PlayStateChange(int state)
{
    if (state == 3) {
        Slider1->setValue(0);
    } else if (state == 0) {
        if (VideoPlaylistOpen && !Closing && !Stopping)
            Windows().PlayList1().GetNextItem();
    }
}

void SingleVideo::VideoPlayer1_OnPlayFinish()
{
    if (!VideoPlaylistOpen) {
        Timer1->stop();
        // The finished movie rests at its start, as the player's time says.
        // Once the handler that ended it (a jump to the end) has read the
        // slider; moving it there must not start the movie again.
        QTimer::singleShot(0, this, [this] {
            if (VideoPlayer1->PlayState() != 0)
                return;
            SliderUpdating = true;
            Slider1->setValue(0);
            SliderUpdating = false;
        });
    }
}

void SingleVideo::Check1_Click()
{
    if (Check1->isChecked()) {
        VideoPlayer1->setRepeat(true);
        if (VideoPlayer1->PlayState() <= 0)
            VideoPlayer1->Play();
    } else {
        VideoPlayer1->setRepeat(false);
    }
    SaveSetting(keys::ContinuousPlayVideo, Check1->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

// ---- Volume and mute.

void SingleVideo::Timer2_Timer()
{
    m_volume->Timer2_Timer();
}

void SingleVideo::muteButton_Click()
{
    m_volume->muteButton_Click();
}

} // namespace tessivo
