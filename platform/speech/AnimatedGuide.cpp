#include "platform/speech/AnimatedGuide.h"

#include "platform/core/Logging.h"
#include "platform/speech/SpeechEngine.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>

namespace speech {

namespace {
constexpr int FrameMs = 160;
constexpr int BalloonWidth = 260;
} // namespace

const QStringList &AnimatedGuide::Animations()
{
    static const QStringList names = {
        QStringLiteral("RestPose"),      QStringLiteral("Greet"),        QStringLiteral("DoMagic1"),
        QStringLiteral("ReadContinued"), QStringLiteral("GestureDown"),  QStringLiteral("GestureUp"),
        QStringLiteral("GestureLeft"),   QStringLiteral("GestureRight"), QStringLiteral("Wave"),
    };
    return names;
}

AnimatedGuide::AnimatedGuide(std::unique_ptr<SpeechEngine> voice)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_voice(std::move(voice)), m_frames(new QTimer(this)), m_reading(new QTimer(this)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("AnimatedGuide"));
    setWindowTitle(QStringLiteral("Quorvane guide"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    resize(FrameWidth, FrameHeight);
    m_frames->setInterval(FrameMs);
    connect(m_frames, &QTimer::timeout, this, [this] {
        if (++m_frameIndex >= FramesPerRow) {
            m_frames->stop();
            showFrame(0, 0);
            done();
            return;
        }
        showFrame(m_row, m_frameIndex);
    });
    m_reading->setSingleShot(true);
    connect(m_reading, &QTimer::timeout, this, [this] {
        endBalloon();
        done();
    });
    m_menu->addAction(QStringLiteral("Hide"), this, [this] { HideByUser(); });
    if (m_voice)
        m_voice->LineDone = [this](bool spoken) {
            if (!m_running || m_reading->isActive())
                return;
            if (spoken) {
                endBalloon();
                done();
            } else if (m_balloon) {
                // The line stays readable a while, then the queue goes on.
                m_reading->start(ReadingTimeMs(m_balloon->text()));
            }
        };
}

AnimatedGuide::~AnimatedGuide()
{
    if (m_voice)
        m_voice->LineDone = nullptr;
    delete m_balloon;
}

bool AnimatedGuide::Load(const QString &sheetPath, const QString &name)
{
    QImage sheet(sheetPath);
    if (sheet.isNull() || sheet.width() < FrameWidth * FramesPerRow
        || sheet.height() < FrameHeight * Animations().size()) {
        qCWarning(lcMedia) << "the guide's figure" << sheetPath << "is missing or damaged";
        return false;
    }
    m_sheet = sheet.convertToFormat(QImage::Format_ARGB32);
    m_name = name;
    m_issued.clear();
    m_released = false;
    showFrame(0, 0);
    return true;
}

int AnimatedGuide::ReadingTimeMs(const QString &text)
{
    return std::clamp(int(text.size()) * 60, 1500, 10000);
}

void AnimatedGuide::issue(Request request, const QString &listed)
{
    if (m_released || m_sheet.isNull())
        return;
    m_issued << listed;
    m_queue.push_back(std::move(request));
    if (!m_running)
        QTimer::singleShot(0, this, [this] { next(); });
}

void AnimatedGuide::MoveTo(int x, int y)
{
    issue({Request::Move, QPoint(x, y), {}}, QStringLiteral("MoveTo %1 %2").arg(x).arg(y));
}

void AnimatedGuide::Show()
{
    issue({Request::Show, {}, {}}, QStringLiteral("Show"));
    if (!m_released && !m_sheet.isNull())
        m_showAsked = true;
}

void AnimatedGuide::Play(const QString &animation)
{
    issue({Request::Play, {}, animation}, QStringLiteral("Play ") + animation);
}

void AnimatedGuide::Speak(const QString &text)
{
    issue({Request::Speak, {}, text}, QStringLiteral("Speak ") + text);
}

void AnimatedGuide::Hide()
{
    issue({Request::Hide, {}, {}}, QStringLiteral("Hide"));
}

void AnimatedGuide::Release()
{
    stop();
}

void AnimatedGuide::stop()
{
    m_released = true;
    m_showAsked = false;
    m_queue.clear();
    m_frames->stop();
    m_reading->stop();
    if (m_walk)
        m_walk->stop();
    m_running = false;
    endBalloon();
    hide();
}

void AnimatedGuide::next()
{
    if (m_running || m_queue.empty() || m_released)
        return;
    Request request = std::move(m_queue.front());
    m_queue.pop_front();
    m_running = true;
    switch (request.kind) {
    case Request::Move: {
        delete m_walk;
        m_walk = new QVariantAnimation(this);
        const QPoint from = pos();
        const int distance = (request.at - from).manhattanLength();
        m_walk->setStartValue(from);
        m_walk->setEndValue(request.at);
        m_walk->setDuration(isVisible() ? std::clamp(distance * 2, 1, 1500) : 1);
        connect(m_walk, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { move(v.toPoint()); });
        connect(m_walk, &QVariantAnimation::finished, this, [this] { done(); });
        m_walk->start();
        return;
    }
    case Request::Show:
        show();
        raise();
        done();
        return;
    case Request::Play: runPlay(request.text); return;
    case Request::Speak: runSpeak(request.text); return;
    case Request::Hide:
        m_running = false;
        goAway(ProgramHid);
        return;
    }
}

void AnimatedGuide::done()
{
    m_running = false;
    QTimer::singleShot(0, this, [this] { next(); });
}

void AnimatedGuide::runPlay(const QString &animation)
{
    const int row = int(Animations().indexOf(animation));
    if (row < 0 || !isVisible()) {
        done();
        return;
    }
    m_row = row;
    m_frameIndex = 0;
    showFrame(m_row, 0);
    m_frames->start();
}

void AnimatedGuide::runSpeak(const QString &text)
{
    if (!m_balloon) {
        m_balloon = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_balloon->setObjectName(QStringLiteral("GuideBalloon"));
        m_balloon->setAttribute(Qt::WA_ShowWithoutActivating);
        m_balloon->setWordWrap(true);
        m_balloon->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid black;"
                                                " border-radius: 6px; padding: 6px; }"));
    }
    // A long text keeps the balloon's width and is cut to what it can show.
    m_balloon->setFixedWidth(BalloonWidth);
    m_balloon->setText(text.left(600));
    m_balloon->adjustSize();
    m_balloon->setFixedHeight(std::min(m_balloon->sizeHint().height(), 300));
    QPoint at = pos() + QPoint(FrameWidth + 4, 0);
    if (const QScreen *screen = this->screen(); screen && at.x() + BalloonWidth > screen->geometry().right())
        at.setX(pos().x() - BalloonWidth - 4);
    m_balloon->move(at);
    if (isVisible())
        m_balloon->show();
    if (!m_voice || !m_voice->Say(text))
        m_reading->start(ReadingTimeMs(text));
}

void AnimatedGuide::endBalloon()
{
    if (m_balloon)
        m_balloon->hide();
}

void AnimatedGuide::showFrame(int row, int frame)
{
    if (m_sheet.isNull())
        return;
    m_frame = m_sheet.copy(frame * FrameWidth, row * FrameHeight, FrameWidth, FrameHeight);
    // The figure's own outline shapes the window.
    setMask(QBitmap::fromImage(m_frame.createAlphaMask()));
    update();
}

void AnimatedGuide::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_frame.isNull())
        painter.drawImage(0, 0, m_frame);
}

void AnimatedGuide::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_menu->popup(event->globalPosition().toPoint());
}

void AnimatedGuide::HideByUser()
{
    goAway(UserHid);
}

void AnimatedGuide::goAway(int cause)
{
    // The queue goes with the character; later requests are dropped.
    const bool wasVisible = Visible();
    stop();
    if (wasVisible && Hidden)
        Hidden(m_name, cause);
}

} // namespace speech
