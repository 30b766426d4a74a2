#include "common/CDAudio.h"

#include "common/ProgramVariables.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

int MciErrorCode = 0;

namespace {
std::function<void(const QString &)> commandHook;

} // namespace

// Every command goes out here: the device finds its drives in FileSystem.
int SendCdCommand(const QString &command, QString &reply, int replyLength)
{
    static const bool drivesInstalled = [] {
        mci::SetDriveList([] { return FileSystem; });
        return true;
    }();
    (void)drivesInstalled;
    if (commandHook)
        commandHook(command);
    return mci::MciSendString(command, reply, replyLength);
}

namespace {
int send(const QString &command, QString &reply, int replyLength)
{
    return SendCdCommand(command, reply, replyLength);
}

void sendCommand(const QString &command)
{
    QString none;
    send(command, none, 0);
}

// A reply field of `length` NULs, filled by the command.
QString ask(const QString &command, int length)
{
    QString field(length, QChar(0));
    send(command, field, length);
    return field;
}

// The field up to its first NUL.
QString untilNul(const QString &field)
{
    const qsizetype nul = field.indexOf(QChar(0));
    return nul < 0 ? field : field.left(nul);
}

// A whole number in the field; nullopt when there is none or it does not fit 32 bits.
std::optional<qint64> fieldNumber(const QString &field)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{1,18}")));
    const QString text = untilNul(field);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

QString quotedPath(QString path)
{
    path.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    path.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + path + QLatin1Char('"');
}

bool jump(int stepMs, int direction)
{
    SetCDTimeFormatMilliseconds();
    bool ok = false;
    const std::optional<qint64> position = fieldNumber(ask(QStringLiteral("status cd position wait"), 40));
    if (position && fitsInt(*position)) {
        const qint64 target = *position + qint64(direction) * stepMs;
        if (fitsInt(target)) {
            const QString command = (IsCDPlaying() ? QStringLiteral("play cd from ") : QStringLiteral("seek cd to "))
                                    + QString::number(target);
            QString none;
            ok = send(command, none, 0) == mci::NoError;
        }
    }
    // Back to tmsf whatever happened: a later "seek cd to  3" must not mean 3 ms.
    SetCDTimeFormatTMSF();
    return ok;
}
} // namespace

void PlayCDAudio()
{
    sendCommand(QStringLiteral("play cd"));
}

void SeekCDAudio(int position)
{
    const QString number = position < 0 ? QString::number(position) : QLatin1Char(' ') + QString::number(position);
    sendCommand(QStringLiteral("seek cd to ") + number);
}

void StopCDAudio()
{
    sendCommand(QStringLiteral("stop cd wait"));
}

void PauseCDAudio()
{
    sendCommand(QStringLiteral("pause cd"));
}

void OpenCDDoor()
{
    sendCommand(QStringLiteral("set cd door open"));
}

void CloseCDDoor()
{
    sendCommand(QStringLiteral("set cd door closed"));
}

void CloseAllMCIDevices()
{
    sendCommand(QStringLiteral("close all"));
}

void CloseCDDevice()
{
    sendCommand(QStringLiteral("close cd"));
}

QString CdOpenCommand()
{
    const QString path = DriveEntry ? DriveEntry->Path() : QString();
    return QStringLiteral("open ") + quotedPath(path) + QStringLiteral(" type cdaudio alias cd wait shareable");
}

void OpenCDDevice()
{
    sendCommand(CdOpenCommand());
}

void SetCDTimeFormatTMSF()
{
    sendCommand(QStringLiteral("set cd time format tmsf wait"));
}

void SetCDTimeFormatMilliseconds()
{
    sendCommand(QStringLiteral("set cd time format milliseconds"));
}

std::optional<int> GetCDTrackCount()
{
    const std::optional<qint64> count = fieldNumber(ask(QStringLiteral("status cd number of tracks wait"), 30).left(2));
    if (!count || *count < 0)
        return std::nullopt;
    return int(*count);
}

QString GetCDLength()
{
    return ask(QStringLiteral("status cd length wait"), 11);
}

QString GetCDTrackLength(int track)
{
    return ask(QStringLiteral("status cd length track ") + QString::number(track), 10).left(8);
}

QString GetCDPosition()
{
    return ask(QStringLiteral("status cd position"), 10).left(8);
}

bool IsCDPlaying()
{
    return ask(QStringLiteral("status cd mode"), 30).left(7) == QLatin1String("playing");
}

QString GetCDModeText()
{
    const QString mode = ask(QStringLiteral("status cd mode"), 8).left(6);
    if (mode == QLatin1String("playin"))
        return QStringLiteral("Playing");
    if (mode == QLatin1String("stoppe"))
        return QStringLiteral("Stopped");
    return QString();
}

void PlayCDFrom(int position)
{
    if (IsCDPlaying())
        StopCDAudio();
    SeekCDAudio(position);
    PlayCDAudio();
}

void InitCDDevice()
{
    CloseAllMCIDevices();
    OpenCDDevice();
    SetCDTimeFormatTMSF();
}

bool JumpCDForward(int stepMs)
{
    return jump(stepMs, 1);
}

bool JumpCDBackward(int stepMs)
{
    return jump(stepMs, -1);
}

bool SendMciCommand(QString &command)
{
    QString none;
    MciErrorCode = send(command, none, 0);
    return MciErrorCode == mci::NoError;
}

void SetMciCommandHook(std::function<void(const QString &)> hook)
{
    commandHook = std::move(hook);
}


bool DiscHasAudioTrack(const Drive &drive, int track)
{
    if (drive.DriveType() != drivetype::CdRom || !drive.IsReady())
        return false;
    cd::CdDevice device;
    if (device.open(CdDevicePath(drive)) != cd::Result::Ok)
        return false;
    const cd::TableOfContents *toc = device.toc();
    if (!toc)
        return false;
    for (const cd::Track &t : toc->tracks())
        if (t.number == track)
            return t.audio;
    return false;
}

std::optional<CdTrackLocation> ParseCdTrackAddress(const QString &text)
{
    if (!FileSystem)
        return std::nullopt;
    return ParseCdTrackAddress(text, FileSystem->Drives());
}
