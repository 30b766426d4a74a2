#pragma once
// The audio CD as an object: it opens the first CD drive of FileSystem's
// list on a CD device of its own (not the routines' device "cd"), keeps the
// length of every track, reports and sets the position as track, minutes
// and seconds, and plays, pauses, stops and ejects.
//
// Every member but the position properties traps its own failures: it shows
// "Error: <code>. <text>" (the codes and texts of platform/media/MciStrings.h)
// with an OK button, titled with the member's name, and ends; the object
// stays usable. The properties answer what they have when the position
// cannot be read or set (GetPosition and SetPosition show the message).
//
// Positions are packed as the device's tmsf form: track in the lowest byte,
// minutes in the next, seconds in the third, frames in the highest. Lengths
// are packed minutes, seconds, frames from the lowest byte.
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

namespace cd {
class CdDevice;
}

namespace tessivo {

class CDPlayer {
public:
    CDPlayer();
    // Closes the device (CloseCD).
    ~CDPlayer();
    CDPlayer(const CDPlayer &) = delete;
    CDPlayer &operator=(const CDPlayer &) = delete;

    // The current position's parts; setting one moves there, keeping the
    // other two (while playing, playing goes on from there).
    int Minutes();
    void setMinutes(int minutes);
    int Seconds();
    void setSeconds(int seconds);
    int Track();
    void setTrack(int track);
    // Every track's length in whole seconds, in track order.
    QList<qint32> Tracks() const { return m_tracks; }

    void CloseCD();
    void Eject();
    void OpenCD();
    // Stops where the disc is; Play goes on from there.
    void Pause();
    void Play();
    // Stops and goes back to the start of track 1.
    void StopCD();

    // The device's number while one is open; 0 when none is.
    int DeviceID() const { return m_deviceId; }
    bool playing() const { return m_playing; }

    // ---- Packing, and the unsigned arithmetic the packing needs.
    static constexpr qint32 MCI_MAKE_TMSF(int track, int minutes, int seconds)
    {
        return qint32(quint32(IntToByte(qint16(track))) | quint32(IntToByte(qint16(minutes))) << 8
                      | quint32(IntToByte(qint16(seconds))) << 16);
    }
    static constexpr int MCI_TMSF_TRACK(qint32 position) { return int(quint32(position) & 0xFF); }
    static constexpr int MCI_TMSF_MINUTE(qint32 position) { return int(quint32(position) >> 8 & 0xFF); }
    static constexpr int MCI_TMSF_SECOND(qint32 position) { return int(quint32(position) >> 16 & 0xFF); }
    // A packed length (minutes, seconds, frames) in whole seconds.
    static constexpr qint32 LengthSeconds(qint32 length)
    {
        return qint32(quint32(length) & 0xFF) * 60 + qint32(quint32(length) >> 8 & 0xFF);
    }
    static constexpr qint32 MakeLength(int minutes, int seconds, int frames)
    {
        return qint32(quint32(IntToByte(qint16(minutes))) | quint32(IntToByte(qint16(seconds))) << 8
                      | quint32(IntToByte(qint16(frames))) << 16);
    }

    // Left and right shifts within 16 and 32 bits (right shifts read the
    // value as unsigned); 0 for a count of the width or more.
    static constexpr qint16 Shli(qint16 value, int bits)
    {
        return bits >= 16 ? qint16(0) : bits <= 0 ? value : qint16(quint16(quint16(value) << bits));
    }
    static constexpr qint32 Shll(qint32 value, int bits)
    {
        return bits >= 32 ? 0 : bits <= 0 ? value : qint32(quint32(value) << bits);
    }
    static constexpr qint16 Shri(qint16 value, int bits)
    {
        return bits >= 16 ? qint16(0) : bits <= 0 ? value : qint16(quint16(value) >> bits);
    }
    static constexpr qint32 Shrl(qint32 value, int bits)
    {
        return bits >= 32 ? 0 : bits <= 0 ? value : qint32(quint32(value) >> bits);
    }
    // The whole part of the value modulo 2 to the 32nd, as a signed 32-bit
    // number (not a number gives 0).
    static qint32 dblToLong(double value);
    // The value read as unsigned.
    static constexpr double LongToDbl(qint32 value) { return double(quint32(value)); }
    static constexpr qint32 IntToLong(qint16 value) { return qint32(quint16(value)); }
    // The low 16 and 8 bits.
    static constexpr qint16 LongToInt(qint32 value) { return qint16(quint16(quint32(value) & 0xFFFF)); }
    static constexpr quint8 IntToByte(qint16 value) { return quint8(quint16(value) & 0xFF); }

private:
    void EnumTracks();
    // The packed position; 0 when it cannot be read.
    qint32 GetPosition();
    void SetPosition(int track, int minutes, int seconds);
    // Shows the member's failure; true when there was one.
    static bool failed(const char *member, int code);

    std::unique_ptr<cd::CdDevice> m_device;
    int m_deviceId = 0;
    QList<qint32> m_tracks;
    bool m_playing = false;
};

} // namespace tessivo
