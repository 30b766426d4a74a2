#pragma once
// A DVD control of the test's own behind the DVD player window: the disc it
// "plays" is a state the test sets (identity, play state, title, chapter,
// times), each operation it is asked for is written down in `calls`
// ("Play", "PlayForwards 2", "ShowMenu 7"), and `refuse` makes it answer
// failure to the operations named there. Installed as the window's control
// while it lives (one per opening, sharing one record).
#include "tessivo/DvdControl.h"

#include <QSet>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace support {

struct FakeDvdDisc {
    // The source the window opened ("" before any).
    QString opened;
    bool opens = true;
    std::optional<QString> identity = QStringLiteral("0123456789abcdef0123456789abcdef");
    int playState = 0;
    int title = 1, chapter = 1;
    QString time = QStringLiteral("00:00:00"), length = QStringLiteral("01:30:00");
    bool fullScreen = false;
    QStringList calls;
    QSet<QString> refuse;
};

class FakeDvdControl : public tessivo::DvdControl {
public:
    explicit FakeDvdControl(FakeDvdDisc &disc) : m_disc(disc) {}
    QWidget *picture() override
    {
        if (!m_picture)
            m_picture = std::make_unique<QWidget>();
        return m_picture.get();
    }
    bool open(const QString &source) override
    {
        m_disc.opened = source;
        m_open = m_disc.opens;
        return m_open;
    }
    bool Play() override { return act(QStringLiteral("Play"), 2); }
    bool Pause() override { return act(QStringLiteral("Pause"), 1); }
    bool Stop() override { return act(QStringLiteral("Stop"), 0); }
    bool PlayBackwards(double speed) override { return act(QStringLiteral("PlayBackwards %1").arg(speed), 2); }
    bool PlayForwards(double speed) override { return act(QStringLiteral("PlayForwards %1").arg(speed), 2); }
    bool ShowMenu(int menu) override { return act(QStringLiteral("ShowMenu %1").arg(menu)); }
    bool setFullScreenMode(bool on) override
    {
        if (!act(QStringLiteral("FullScreenMode %1").arg(on ? 1 : 0)))
            return false;
        m_disc.fullScreen = on;
        return true;
    }
    bool SelectUpperButton() override { return act(QStringLiteral("SelectUpperButton")); }
    bool SelectLowerButton() override { return act(QStringLiteral("SelectLowerButton")); }
    bool SelectLeftButton() override { return act(QStringLiteral("SelectLeftButton")); }
    bool SelectRightButton() override { return act(QStringLiteral("SelectRightButton")); }
    bool PlayNextChapter() override { return act(QStringLiteral("PlayNextChapter")); }
    bool PlayPrevChapter() override { return act(QStringLiteral("PlayPrevChapter")); }
    bool Eject() override { return act(QStringLiteral("Eject")); }
    bool Step(int frames) override { return act(QStringLiteral("Step %1").arg(frames), 1); }
    std::optional<int> PlayState() override { return read(m_disc.playState); }
    std::optional<int> CurrentTitle() override { return read(m_disc.title); }
    std::optional<int> CurrentChapter() override { return read(m_disc.chapter); }
    std::optional<QString> CurrentTime() override { return read(m_disc.time); }
    std::optional<QString> TotalTitleTime() override { return read(m_disc.length); }
    std::optional<QString> DVDUniqueID() override { return m_open ? m_disc.identity : std::nullopt; }

private:
    bool act(const QString &call, int stateAfter = -1)
    {
        const QString name = call.section(QLatin1Char(' '), 0, 0);
        if (!m_open || m_disc.refuse.contains(name))
            return false;
        m_disc.calls << call;
        if (stateAfter >= 0)
            m_disc.playState = stateAfter;
        return true;
    }
    template <class T>
    std::optional<T> read(const T &value) const
    {
        return m_open ? std::optional<T>(value) : std::nullopt;
    }

    FakeDvdDisc &m_disc;
    bool m_open = false;
    std::unique_ptr<QWidget> m_picture;
};

// Installs fakes over one disc as the window's controls while it lives.
class FakeDvdControls {
public:
    FakeDvdDisc disc;
    FakeDvdControls()
    {
        tessivo::SetDvdControlMaker([this] { return std::make_unique<FakeDvdControl>(disc); });
    }
    ~FakeDvdControls() { tessivo::SetDvdControlMaker(nullptr); }
    FakeDvdControls(const FakeDvdControls &) = delete;
    FakeDvdControls &operator=(const FakeDvdControls &) = delete;
};

} // namespace support
