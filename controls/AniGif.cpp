#include "controls/AniGif.h"

#include "common/Paths.h"
#include "platform/core/Logging.h"
#include "platform/imaging/RegularFile.h"

#include <QFile>
#include <QIODevice>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// The one-frame GIF of a frame (GifFramePatches) as the decoder reads it: the
// file's header, the frame's bytes read from the file a piece at a time as
// they are asked for, and the trailer. Nothing of the frame is held but the
// device's own small buffer. Bytes that cannot be read make the read fail,
// so that a frame whose bytes are gone gives no picture.
class FrameReader : public QIODevice {
public:
    FrameReader(QFile &file, const QByteArray &header, const GifFrameInfo &frame)
        : m_file(file), m_header(header), m_begin(static_cast<qint64>(frame.begin)),
          m_length(static_cast<qint64>(frame.end - frame.begin)),
          m_patches(GifFramePatches(static_cast<std::size_t>(header.size()), frame))
    {
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_header.size() + m_length + 1; }
    bool seek(qint64 pos) override
    {
        if (pos < 0 || pos > size() || !QIODevice::seek(pos))
            return false;
        m_at = pos;
        return true;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 header = m_header.size(), start = m_at;
        qint64 done = 0;
        while (done < maxSize && m_at < size()) {
            char *out = data + done;
            qint64 count;
            if (m_at < header) {
                count = std::min(maxSize - done, header - m_at);
                std::memcpy(out, m_header.constData() + m_at, static_cast<std::size_t>(count));
            } else if (m_at < header + m_length) {
                count = std::min(maxSize - done, header + m_length - m_at);
                if (!m_file.seek(m_begin + (m_at - header)) || m_file.read(out, count) != count)
                    return -1;
            } else {
                *out = 0x3B; // the trailer
                count = 1;
            }
            m_at += count;
            done += count;
        }
        for (const GifFramePatch &patch : m_patches) {
            const qint64 at = static_cast<qint64>(patch.at);
            if (at >= start && at < start + done)
                data[at - start] = static_cast<char>(patch.value);
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile &m_file;
    const QByteArray &m_header;
    const qint64 m_begin, m_length;
    const std::vector<GifFramePatch> m_patches;
    qint64 m_at = 0;
};

} // namespace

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

void AniGif::dropComposed()
{
    // Made again, filled with the back colour, when a frame is drawn onto it.
    m_composed = QImage();
    m_restoreArea = QImage();
    m_restoreFrame = 0;
}

QRect AniGif::screenRect() const
{
    return QRect(0, 0, std::max(1, m_screenWidth), std::max(1, m_screenHeight));
}

void AniGif::makeComposed()
{
    if (!m_composed.isNull())
        return;
    m_composed = QImage(screenRect().size(), QImage::Format_RGB32);
    m_composed.fill(backQColor());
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
    m_walker.reset();
    m_file.close();
    m_header.clear();
    m_taken = 0;
    m_walked = true;
    m_cacheUsed = 0;
    m_walkedBytes = 0;
    m_keepFrames = true;
    m_restoreArea = QImage();
    m_restoreFrame = 0;
    m_currentFrame = 0;
}

int AniGif::frameCount() const
{
    if (!m_walked)
        const_cast<AniGif *>(this)->walkTo(INT_MAX);
    return static_cast<int>(m_frames.size());
}

bool AniGif::severalFrames() const
{
    // Past frame 2 only a broken final frame can still be dropped, so a
    // third frame settles it; a shorter file is walked to its end.
    if (!m_walked)
        const_cast<AniGif *>(this)->walkTo(3);
    return m_frames.size() > 1;
}

void AniGif::walkTo(int count)
{
    while (!m_walked && static_cast<int>(m_frames.size()) < count) {
        m_walker->walkTo(m_taken + 1);
        const GifSplit &split = m_walker->split();
        if (split.status == GifSplitStatus::Gif) {
            for (; m_taken < split.frames.size(); ++m_taken) {
                Frame frame;
                frame.info = split.frames[m_taken];
                m_walkedBytes += static_cast<qint64>(frame.info.width) * frame.info.height * 4;
                m_frames.push_back(std::move(frame));
                // A leading part whose bytes give no picture is dropped.
                if (m_taken == 0 && m_frames.front().info.leading && decode(m_frames.front()).isNull())
                    m_frames.erase(m_frames.begin());
            }
        }
        if (m_keepFrames && m_walkedBytes > m_cacheBudget) {
            // The whole cycle cannot be kept: keeping its first frames would
            // save few decodes for the memory they hold.
            m_keepFrames = false;
            for (Frame &frame : m_frames)
                frame.picture = QImage();
            m_cacheUsed = 0;
        }
        if (m_walker->done())
            finishWalk();
    }
}

void AniGif::finishWalk()
{
    m_walked = true;
    if (m_walker->split().status != GifSplitStatus::Gif) {
        // Refused (a frame beyond the limits): nothing of it is shown.
        m_timer.stop();
        m_frames.clear();
        m_cacheUsed = 0;
        m_currentFrame = 0;
        m_composed = QImage();
        m_visible->setPicture(QImage());
        m_moving = false;
        return;
    }
    // A final frame whose bytes give no picture is dropped.
    if (!m_frames.empty() && !m_frames.back().info.leading && decode(m_frames.back()).isNull())
        m_frames.pop_back();
    const int n = static_cast<int>(m_frames.size());
    m_currentFrame = std::min(m_currentFrame, n);
    if (n == 0) {
        m_timer.stop();
        m_composed = QImage();
        m_visible->setPicture(QImage());
        m_moving = false;
    } else if (n == 1) {
        // One frame is a still picture.
        m_timer.setInterval(1);
        m_timer.stop();
        if (m_currentFrame == 1)
            m_moving = true;
    }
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
    QImage picture;
    if (m_file.isOpen() && m_header.size() >= 13) {
        picture = decodePlain(frame.info);
        if (picture.isNull()) {
            // Read as a GIF only: no other decoder is loaded to probe the bytes.
            FrameReader bytes(m_file, m_header, frame.info);
            bytes.open(QIODevice::ReadOnly);
            QImageReader reader(&bytes, "gif");
            reader.setAutoDetectImageFormat(false);
            picture = reader.read();
        }
    }
    if (picture.isNull()) {
        frame.state = Frame::State::Failed;
        return picture;
    }
    // An opaque frame is drawn as it is (a plain copy); one with transparent
    // pixels is blended, premultiplied.
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    frame.state = Frame::State::Decoded;
    if (m_keepFrames && m_cacheUsed + picture.sizeInBytes() <= m_cacheBudget) {
        frame.picture = picture;
        m_cacheUsed += picture.sizeInBytes();
    }
    return picture;
}

std::size_t AniGif::readFile(std::size_t pos, std::uint8_t *out, std::size_t count)
{
    if (!m_file.seek(static_cast<qint64>(pos)))
        return 0;
    return static_cast<std::size_t>(
        std::max<qint64>(0, m_file.read(reinterpret_cast<char *>(out), static_cast<qint64>(count))));
}

QImage AniGif::decodePlain(const GifFrameInfo &info)
{
    // What Qt's reader gives for such a frame, in the format it is drawn in:
    // opaque, or premultiplied when the frame has a transparent colour. A
    // large frame is left to the reader and its allocation limit.
    const qint64 bytes = 4LL * info.width * info.height;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024; // 0: none
    if (bytes <= 0 || (limit > 0 && bytes > limit / 2))
        return QImage();
    QImage picture(info.width, info.height,
                   info.transparentIndex >= 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (picture.isNull() || picture.bytesPerLine() != 4LL * info.width)
        return QImage();
    const GifReadAt readAt = [this](std::size_t pos, std::uint8_t *out, std::size_t count) {
        return readFile(pos, out, count);
    };
    const std::span<const std::uint8_t> header(reinterpret_cast<const std::uint8_t *>(m_header.constData()),
                                               static_cast<std::size_t>(m_header.size()));
    if (!GifDecodeFrame(static_cast<std::size_t>(m_file.size()), readAt, header, info,
                        reinterpret_cast<std::uint32_t *>(picture.bits())))
        return QImage();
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
    dropComposed();
    m_visible->setPicture(QImage());
    m_timer.stop();
    m_currentFile = FileName.trimmed();
    unloadFrames();
    if (m_currentFile.isEmpty())
        return;

    // Only a regular file is read, so that a pipe or device cannot stall the
    // window; by the name's bytes, whatever they are. It stays open while
    // its frames are shown: they are read from it as they are due.
    qint64 size = 0;
    const int fd = imaging::OpenRegularFile(m_currentFile, &size);
    if (fd < 0 || !m_file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        qCWarning(lcControls, "The picture %s is not a file that can be read", qPrintable(m_currentFile));
    }
    m_walker =
        std::make_unique<GifFrameWalker>(static_cast<std::size_t>(m_file.isOpen() ? std::max<qint64>(0, size) : 0),
                                         [this](std::size_t pos, std::uint8_t *out, std::size_t count) {
                                             return readFile(pos, out, count);
                                         });
    if (m_walker->split().status == GifSplitStatus::Gif && m_file.seek(0))
        m_header = m_file.read(static_cast<qint64>(m_walker->split().headerLength));
    m_walked = false;
    // Frame 1, and whether another follows.
    walkTo(2);

    const int n = static_cast<int>(m_frames.size());
    if (n >= 1) {
        m_screenWidth = m_walker->split().screenWidth;
        m_screenHeight = m_walker->split().screenHeight;
        m_currentFrame = 0;
        if (n < 2 || DoNotStart) {
            step();
        } else {
            m_timer.start();
            step();
        }
        return;
    }
    const bool refused = m_walker->split().status == GifSplitStatus::TooLarge;
    unloadFrames();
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
    // The frame due and the one after it (so that a single frame is known
    // as such and the cycle's end is known when it comes).
    walkTo(m_currentFrame + 2);
    const int n = static_cast<int>(m_frames.size());
    if (n == 0) {
        m_timer.stop();
        return;
    }
    // From frame 0 the composed picture is fresh: nothing to dispose of.
    const bool fresh = m_currentFrame == 0;
    if (++m_currentFrame > n)
        m_currentFrame = 1;
    const int previous = m_currentFrame - 1 == 0 ? n : m_currentFrame - 1;
    const Frame &before = m_frames[previous - 1];
    const int disposal = fresh ? 0 : before.info.disposal;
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
    const int n = static_cast<int>(m_frames.size());
    if (m_currentFrame < 1 || m_currentFrame > n)
        return;
    Frame &frame = m_frames[m_currentFrame - 1];
    const QRect area(frame.info.left, frame.info.top, frame.info.width, frame.info.height);
    if (frame.info.disposal == 3) {
        // Restored before the next frame is drawn.
        makeComposed();
        m_restoreArea = m_composed.copy(area);
        m_restoreAt = area.topLeft();
        m_restoreFrame = m_currentFrame;
    }
    const QImage picture = decode(frame);
    if (!picture.isNull() && picture.format() == QImage::Format_RGB32 && area == screenRect()
        && picture.size() == area.size()) {
        // An opaque frame over the whole screen replaces the picture (shared
        // until something is drawn over it): no fill or copy before it.
        m_composed = picture;
    } else {
        makeComposed();
        if (!picture.isNull()) {
            QPainter p(&m_composed);
            p.drawImage(area.topLeft(), picture);
        }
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
    dropComposed();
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
