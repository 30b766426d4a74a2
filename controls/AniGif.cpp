#include "controls/AniGif.h"

#include "common/Paths.h"
#include "platform/core/Logging.h"
#include "platform/imaging/RegularFile.h"

#include <QImageReader>
#include <QPainter>

#include <limits>

AniGif::AniGif(QWidget *parent)
    : ui::UserControl(parent), m_visible(std::make_unique<ui::ImageControl>(this)), m_backColour(RGB(255, 255, 255))
{
    m_visible->setStretch(true);
    m_visible->MouseUp.connect([this](int &button, int &shift, double &x, double &y) { MouseUp(button, shift, x, y); });
    m_visible->MouseMove.connect(
        [this](int &button, int &shift, double &x, double &y) { MouseMove(button, shift, x, y); });
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &AniGif::step);
    onResize();
}

AniGif::~AniGif()
{
    m_timer.stop();
}

void AniGif::onResize()
{
    m_visible->move(0, 0, surface().scaleWidth(), surface().scaleHeight());
    ui::UserControl::onResize();
}

QColor AniGif::backQColor() const
{
    return ToQColor(ResolveColour(m_backColour));
}

void AniGif::clearComposed()
{
    if (!m_composed.isNull())
        m_composed.fill(backQColor());
    m_restoreArea = QImage();
    m_restoreFrame = 0;
}

void AniGif::showComposed()
{
    m_visible->setPicture(m_composed);
}

void AniGif::setBackColor(Colour vNewValue)
{
    m_backColour = vNewValue;
    if (!m_composed.isNull()) {
        m_composed.fill(backQColor());
        if (!m_visible->picture().isNull())
            showComposed();
    }
}

void AniGif::unloadFrames()
{
    m_frames.clear();
    m_split = GifSplit();
    m_bytes.clear();
    m_cacheUsed = 0;
    m_restoreArea = QImage();
    m_restoreFrame = 0;
    m_currentFrame = 0;
}

void AniGif::Clear()
{
    m_timer.stop();
    StopAnimate(true, true);
    m_visible->setPicture(QImage());
    m_composed = QImage();
    unloadFrames();
    m_screenWidth = m_screenHeight = 0;
    m_moving = false;
}

QImage AniGif::decode(Frame &frame)
{
    if (frame.state == Frame::State::Failed)
        return QImage();
    if (!frame.picture.isNull())
        return frame.picture;
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t *>(m_bytes.constData()),
                                 static_cast<std::size_t>(m_bytes.size()));
    const std::vector<std::uint8_t> file = GifFrameFile(bytes, m_split, frame.info);
    QImage picture;
    if (!file.empty())
        picture = QImage::fromData(file.data(), static_cast<int>(file.size()), "GIF");
    if (picture.isNull()) {
        frame.state = Frame::State::Failed;
        return picture;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    frame.state = Frame::State::Decoded;
    if (m_cacheUsed + picture.sizeInBytes() <= m_cacheBudget) {
        frame.picture = picture;
        m_cacheUsed += picture.sizeInBytes();
    }
    return picture;
}

QImage AniGif::framePicture(int n)
{
    if (n < 1 || n > frameCount())
        return QImage();
    return decode(m_frames[n - 1]);
}

void AniGif::LoadFile(const QString &FileName, bool DoNotStart)
{
    m_stopAtFirst = m_fastFinish = m_moving = false;
    clearComposed();
    m_visible->setPicture(QImage());
    m_timer.stop();
    m_currentFile = FileName.trimmed();
    unloadFrames();
    if (m_currentFile.isEmpty())
        return;

    // Only a regular file is read, so that a pipe or device cannot stall the
    // window; by the name's bytes, whatever they are.
    if (!imaging::ReadRegularFile(m_currentFile, std::numeric_limits<qint64>::max(), &m_bytes))
        qCWarning(lcControls, "The picture %s is not a file that can be read", qPrintable(m_currentFile));
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t *>(m_bytes.constData()),
                                 static_cast<std::size_t>(m_bytes.size()));
    m_split = SplitFrames(bytes);
    for (const GifFrameInfo &info : m_split.frames) {
        Frame frame;
        frame.info = info;
        m_frames.push_back(std::move(frame));
    }
    // A leading part or a final frame whose bytes give no picture is dropped.
    if (!m_frames.empty() && m_frames.front().info.leading && decode(m_frames.front()).isNull())
        m_frames.erase(m_frames.begin());
    if (!m_frames.empty() && !m_frames.back().info.leading && decode(m_frames.back()).isNull())
        m_frames.pop_back();

    const int n = frameCount();
    if (n >= 1) {
        m_screenWidth = m_split.screenWidth;
        m_screenHeight = m_split.screenHeight;
        m_composed = QImage(std::max(1, m_screenWidth), std::max(1, m_screenHeight), QImage::Format_RGB32);
        m_composed.fill(backQColor());
        m_currentFrame = 0;
        if (n < 2 || DoNotStart) {
            step();
        } else {
            m_timer.start();
            step();
        }
        return;
    }
    const bool refused = m_split.status == GifSplitStatus::TooLarge;
    m_bytes.clear();
    m_split = GifSplit();
    m_screenWidth = m_screenHeight = 0;
    // No frames: a still picture, unless the file is a refused GIF or a JPEG cut short.
    if (!refused && JpegComplete(m_currentFile)) {
        QImageReader reader(m_currentFile);
        const QImage still = reader.read();
        if (!still.isNull()) {
            m_composed = still.convertToFormat(QImage::Format_RGB32);
            showComposed();
        }
    }
}

void AniGif::step()
{
    const int n = frameCount();
    if (n == 0) {
        m_timer.stop();
        return;
    }
    if (++m_currentFrame > n)
        m_currentFrame = 1;
    const int previous = m_currentFrame - 1 == 0 ? n : m_currentFrame - 1;
    const Frame &before = m_frames[previous - 1];
    const int disposal = before.info.disposal;
    if (disposal == 2) {
        QPainter p(&m_composed);
        p.fillRect(QRect(before.info.left, before.info.top, before.info.width, before.info.height), backQColor());
    } else if (disposal == 3 && m_restoreFrame == previous && !m_restoreArea.isNull()) {
        QPainter p(&m_composed);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(m_restoreAt, m_restoreArea);
    }
    m_restoreArea = QImage();
    m_restoreFrame = 0;
    CopyTransImage();

    m_timer.setInterval(m_fastFinish ? 1 : m_frames[m_currentFrame - 1].info.delay);
    if (m_stopAtFirst && m_currentFrame == 1)
        m_timer.stop();
    if (n == 1) {
        m_timer.setInterval(1);
        m_timer.stop();
    }
}

void AniGif::CopyTransImage()
{
    const int n = frameCount();
    if (m_currentFrame < 1 || m_currentFrame > n || m_composed.isNull())
        return;
    Frame &frame = m_frames[m_currentFrame - 1];
    const QRect area(frame.info.left, frame.info.top, frame.info.width, frame.info.height);
    if (frame.info.disposal == 3) {
        // Restored before the next frame is drawn.
        m_restoreArea = m_composed.copy(area);
        m_restoreAt = area.topLeft();
        m_restoreFrame = m_currentFrame;
    }
    const QImage picture = decode(frame);
    if (!picture.isNull()) {
        QPainter p(&m_composed);
        p.drawImage(area.topLeft(), picture);
    }
    showComposed();
    if (n == 1 || m_currentFrame > 1)
        m_moving = true;
}

void AniGif::StopAnimate(bool StopAtFirstFrame, bool StopAtOnce)
{
    m_stopAtFirst = m_fastFinish = m_moving = false;
    if (!m_timer.isActive())
        return;
    if (StopAtFirstFrame && !StopAtOnce) {
        // Runs on at its own pace and stops once frame 1 has been drawn.
        m_stopAtFirst = true;
        return;
    }
    m_timer.stop();
    if (!StopAtFirstFrame)
        return;
    m_currentFrame = 0;
    clearComposed();
    m_visible->setPicture(QImage());
    step();
}

void AniGif::RestartAnimate()
{
    if (m_frames.empty())
        return;
    m_stopAtFirst = m_fastFinish = false;
    m_timer.start();
}

void AniGif::NextFrame()
{
    if (m_frames.empty())
        return;
    m_stopAtFirst = m_fastFinish = false;
    step();
}

void AniGif::FinishCycleFast()
{
    if (!m_timer.isActive())
        return;
    m_stopAtFirst = m_fastFinish = true;
}
