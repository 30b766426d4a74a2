#include "tessivo/core/CDPlayer.h"

#include "common/MessageSink.h"
#include "common/ProgramVariables.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"

#include <cmath>

namespace tessivo {

namespace {

// What the device is opened on: the first CD drive of the program's list.
QString FirstCdDrive()
{
    const std::shared_ptr<FileSystemObject> fs = FileSystem ? FileSystem : std::make_shared<FileSystemObject>();
    for (const std::shared_ptr<Drive> &drive : fs->Drives())
        if (drive->DriveType() == drivetype::CdRom)
            return drive->DevicePath().isEmpty() ? drive->Path() : drive->DevicePath();
    return QString();
}

} // namespace

CDPlayer::CDPlayer() = default;

CDPlayer::~CDPlayer()
{
    CloseCD();
}

bool CDPlayer::failed(const char *member, int code)
{
    if (code == mci::NoError)
        return false;
    ShowMessage(QStringLiteral("Error: %1. %2").arg(code).arg(mci::ErrorText(code)), 0, QString::fromLatin1(member));
    return true;
}

qint32 CDPlayer::dblToLong(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double span = 4294967296.0;
    double whole = std::fmod(std::trunc(value), span);
    if (whole < 0)
        whole += span;
    return qint32(quint32(whole));
}

int CDPlayer::Minutes()
{
    return MCI_TMSF_MINUTE(GetPosition());
}

void CDPlayer::setMinutes(int minutes)
{
    const qint32 p = GetPosition();
    SetPosition(MCI_TMSF_TRACK(p), minutes, MCI_TMSF_SECOND(p));
}

int CDPlayer::Seconds()
{
    return MCI_TMSF_SECOND(GetPosition());
}

void CDPlayer::setSeconds(int seconds)
{
    const qint32 p = GetPosition();
    SetPosition(MCI_TMSF_TRACK(p), MCI_TMSF_MINUTE(p), seconds);
}

int CDPlayer::Track()
{
    return MCI_TMSF_TRACK(GetPosition());
}

void CDPlayer::setTrack(int track)
{
    const qint32 p = GetPosition();
    SetPosition(track, MCI_TMSF_MINUTE(p), MCI_TMSF_SECOND(p));
}

void CDPlayer::CloseCD()
{
    if (!m_device)
        return;
    // The stop's results do not matter: the device goes. Going back to
    // track 1 first, as StopCD does, would only say "not ready" for an
    // empty drive just before closing it.
    m_device->stop();
    m_playing = false;
    m_device.reset();
    m_deviceId = 0;
}

void CDPlayer::Eject()
{
    failed("Eject", m_device ? mci::ErrorOf(m_device->openDoor()) : mci::AliasNotOpen);
}

void CDPlayer::OpenCD()
{
    if (m_device)
        CloseCD();
    const QString drive = FirstCdDrive();
    if (drive.isEmpty()) {
        failed("OpenCD", mci::NotCdDrive);
        return;
    }
    auto device = std::make_unique<cd::CdDevice>();
    if (failed("OpenCD", mci::ErrorOf(device->open(drive))))
        return;
    m_device = std::move(device);
    m_deviceId = 1;
    EnumTracks();
}

void CDPlayer::Pause()
{
    if (m_device)
        m_device->stop();
    m_playing = false;
}

void CDPlayer::Play()
{
    if (failed("Play", m_device ? mci::ErrorOf(m_device->play()) : mci::AliasNotOpen))
        return;
    m_playing = true;
}

void CDPlayer::StopCD()
{
    if (m_device)
        m_device->stop();
    m_playing = false;
    SetPosition(1, 0, 0);
}

void CDPlayer::EnumTracks()
{
    // A disc that cannot be read lists no lengths, not the last disc's.
    m_tracks.clear();
    if (!m_device) {
        failed("EnumTracks", mci::AliasNotOpen);
        return;
    }
    const cd::TableOfContents *toc = m_device->toc();
    if (failed("EnumTracks", toc ? mci::NoError : mci::NotReady))
        return;
    for (const cd::Track &track : toc->tracks()) {
        const int seconds = track.length / cd::FramesPerSecond;
        m_tracks.append(LengthSeconds(MakeLength(seconds / 60, seconds % 60, track.length % cd::FramesPerSecond)));
    }
}

qint32 CDPlayer::GetPosition()
{
    if (failed("GetPosition", m_device ? mci::NoError : mci::AliasNotOpen))
        return 0;
    const cd::TableOfContents *toc = m_device->toc();
    if (failed("GetPosition", toc ? mci::NoError : mci::NotReady))
        return 0;
    const int sector = m_device->position();
    const cd::Track &track = toc->trackAt(sector);
    const int offset = std::max(sector - track.start, 0);
    const int seconds = offset / cd::FramesPerSecond;
    return MCI_MAKE_TMSF(track.number, seconds / 60, seconds % 60)
           | qint32(quint32(offset % cd::FramesPerSecond) << 24);
}

void CDPlayer::SetPosition(int track, int minutes, int seconds)
{
    if (failed("SetPosition", m_device ? mci::NoError : mci::AliasNotOpen))
        return;
    const cd::TableOfContents *toc = m_device->toc();
    if (failed("SetPosition", toc ? mci::NoError : mci::NotReady))
        return;
    // The place as the packed form holds it; within the named track only.
    const qint32 packed = MCI_MAKE_TMSF(track, minutes, seconds);
    const cd::Track *t = toc->track(MCI_TMSF_TRACK(packed));
    const int offset = (MCI_TMSF_MINUTE(packed) * 60 + MCI_TMSF_SECOND(packed)) * cd::FramesPerSecond;
    if (failed("SetPosition", t && track == MCI_TMSF_TRACK(packed) && MCI_TMSF_SECOND(packed) < 60 && offset < t->length
                                  ? mci::NoError
                                  : mci::OutOfRange))
        return;
    const int sector = t->start + offset;
    failed("SetPosition", mci::ErrorOf(m_playing ? m_device->play(sector) : m_device->seek(sector)));
}

} // namespace tessivo
