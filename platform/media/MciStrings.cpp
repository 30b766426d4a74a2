#include "platform/media/MciStrings.h"

#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"

#include <QStringList>
#include <map>

namespace mci {

namespace {

struct Interpreter {
    std::unique_ptr<cd::CdDevice> device;
    cd::TimeFormat format = cd::TimeFormat::Tmsf;
    std::function<std::shared_ptr<FileSystemObject>()> drives;
    std::map<int, std::function<void()>> closers;
    int nextCloser = 1;
};

Interpreter &state()
{
    static Interpreter interpreter;
    return interpreter;
}

// Splits a command into words; a quoted word may hold blanks, with \" and
// \\ inside it. False for an unterminated quote.
bool splitWords(const QString &command, QStringList &words)
{
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < command.size()
                && (command[i + 1] == QLatin1Char('"') || command[i + 1] == QLatin1Char('\\'))) {
                word += command[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        words << word;
    return true;
}

void writeReply(QString &reply, int replyLength, const QString &text)
{
    if (replyLength <= 0)
        return;
    if (reply.size() < replyLength)
        reply.append(QString(replyLength - reply.size(), QChar(0)));
    const qsizetype n = std::min<qsizetype>(text.size(), replyLength - 1);
    reply.replace(0, n, text.left(n));
    reply[n] = QChar(0);
}

QString withoutEndSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The device node (or CUE sheet) of the listed CD drive that `path` names.
std::optional<QString> listedDrive(const QString &path)
{
    Interpreter &s = state();
    const std::shared_ptr<FileSystemObject> fs = s.drives ? s.drives() : std::make_shared<FileSystemObject>();
    if (!fs || path.isEmpty())
        return std::nullopt;
    const QString wanted = withoutEndSlash(path);
    for (const std::shared_ptr<Drive> &drive : fs->Drives()) {
        if (drive->DriveType() != drivetype::CdRom)
            continue;
        if (withoutEndSlash(drive->Path()) == wanted
            || (!drive->DevicePath().isEmpty() && withoutEndSlash(drive->DevicePath()) == wanted))
            return drive->DevicePath().isEmpty() ? drive->Path() : drive->DevicePath();
    }
    return std::nullopt;
}

int openDevice(const QString &path, const QStringList &options)
{
    // The options come in pairs, in any order: type cdaudio, alias cd.
    QString type, alias;
    for (qsizetype i = 0; i < options.size(); i += 2) {
        if (i + 1 >= options.size())
            return UnknownCommand;
        if (options[i] == QLatin1String("type"))
            type = options[i + 1];
        else if (options[i] == QLatin1String("alias"))
            alias = options[i + 1];
        else
            return UnknownCommand;
    }
    if (type != QLatin1String("cdaudio") || alias != QLatin1String("cd"))
        return NotSupported;
    Interpreter &s = state();
    if (s.device)
        return AliasAlreadyOpen;
    const std::optional<QString> target = listedDrive(path);
    if (!target)
        return NotCdDrive;
    auto device = std::make_unique<cd::CdDevice>();
    const cd::Result result = device->open(*target);
    if (result != cd::Result::Ok)
        return ErrorOf(result);
    s.device = std::move(device);
    s.format = cd::TimeFormat::Tmsf;
    return NoError;
}

void closeAll()
{
    Interpreter &s = state();
    s.device.reset();
    s.format = cd::TimeFormat::Tmsf;
    // A player may go away while the others are closed.
    std::vector<int> ids;
    for (const auto &[id, close] : s.closers)
        ids.push_back(id);
    for (const int id : ids) {
        const auto it = s.closers.find(id);
        if (it != s.closers.end()) {
            const std::function<void()> close = it->second;
            close();
        }
    }
}

std::optional<int> position(const QString &text)
{
    const cd::TableOfContents *toc = state().device->toc();
    if (!toc)
        return std::nullopt;
    return cd::parsePosition(*toc, text.toStdString(), state().format);
}

int runStatus(const QStringList &args, QString &reply, int replyLength)
{
    cd::CdDevice &device = *state().device;
    const QString what = args.join(QLatin1Char(' '));
    if (what == QLatin1String("mode")) {
        writeReply(reply, replyLength, cd::modeText(device.mode()));
        return NoError;
    }
    if (what == QLatin1String("media present")) {
        writeReply(reply, replyLength, device.mediaPresent() ? QStringLiteral("true") : QStringLiteral("false"));
        return NoError;
    }
    const bool known = what == QLatin1String("number of tracks") || what == QLatin1String("length")
                       || what == QLatin1String("position")
                       || (args.size() == 3 && args[0] == QLatin1String("length") && args[1] == QLatin1String("track"));
    if (!known)
        return UnknownCommand;
    const cd::TableOfContents *toc = device.toc();
    if (!toc)
        return NotReady;
    const cd::TimeFormat format = state().format;
    QString answer;
    if (what == QLatin1String("number of tracks")) {
        answer = QString::number(toc->trackCount());
    } else if (what == QLatin1String("length")) {
        answer = QString::fromStdString(cd::formatLength(toc->discLength(), format));
    } else if (what == QLatin1String("position")) {
        answer = QString::fromStdString(cd::formatPosition(*toc, device.position(), format));
    } else {
        bool ok = false;
        const int number = args[2].size() <= 3 ? args[2].toInt(&ok) : 0;
        const cd::Track *track = ok ? toc->track(number) : nullptr;
        if (!track)
            return OutOfRange;
        answer = QString::fromStdString(cd::formatLength(track->length, format));
    }
    writeReply(reply, replyLength, answer);
    return NoError;
}

int runDeviceCommand(const QString &verb, QStringList args, QString &reply, int replyLength)
{
    Interpreter &s = state();
    cd::CdDevice &device = *s.device;
    const bool waits = args.removeAll(QStringLiteral("wait")) > 0;
    if (verb == QLatin1String("play")) {
        if (waits)
            return NotSupported;
        if (args.isEmpty())
            return ErrorOf(device.play());
        if (args.size() != 2 || args[0] != QLatin1String("from"))
            return UnknownCommand;
        if (!device.toc())
            return NotReady;
        const std::optional<int> from = position(args[1]);
        return from ? ErrorOf(device.play(*from)) : OutOfRange;
    }
    if (verb == QLatin1String("seek")) {
        if (args.size() != 2 || args[0] != QLatin1String("to"))
            return UnknownCommand;
        if (!device.toc())
            return NotReady;
        const std::optional<int> to = position(args[1]);
        return to ? ErrorOf(device.seek(*to)) : OutOfRange;
    }
    if (verb == QLatin1String("stop") || verb == QLatin1String("pause")) {
        if (!args.isEmpty())
            return UnknownCommand;
        return ErrorOf(verb == QLatin1String("stop") ? device.stop() : device.pause());
    }
    if (verb == QLatin1String("set")) {
        const QString what = args.join(QLatin1Char(' '));
        if (what == QLatin1String("door open"))
            return ErrorOf(device.openDoor());
        if (what == QLatin1String("door closed"))
            return ErrorOf(device.closeDoor());
        if (what == QLatin1String("time format tmsf")) {
            s.format = cd::TimeFormat::Tmsf;
            return NoError;
        }
        if (what == QLatin1String("time format milliseconds") || what == QLatin1String("time format ms")) {
            s.format = cd::TimeFormat::Milliseconds;
            return NoError;
        }
        return UnknownCommand;
    }
    if (verb == QLatin1String("status"))
        return runStatus(args, reply, replyLength);
    if (args.join(QLatin1Char(' ')) != QLatin1String("identity"))
        return UnknownCommand;
    const QString identity = device.identity();
    if (identity.isEmpty())
        return NotReady;
    writeReply(reply, replyLength, identity);
    return NoError;
}

int run(const QString &command, QString &reply, int replyLength)
{
    QStringList words;
    if (!splitWords(command, words) || words.isEmpty())
        return UnknownCommand;
    const QString verb = words.takeFirst().toLower();
    if (verb == QLatin1String("open")) {
        if (words.isEmpty())
            return UnknownCommand;
        const QString path = words.takeFirst();
        QStringList options;
        for (const QString &w : words) {
            const QString word = w.toLower();
            if (word != QLatin1String("wait") && word != QLatin1String("shareable"))
                options << word;
        }
        return openDevice(path, options);
    }
    for (QString &w : words)
        w = w.toLower();
    if (verb == QLatin1String("close")) {
        words.removeAll(QStringLiteral("wait"));
        if (words == QStringList{QStringLiteral("cd")}) {
            // The CD device alone; the players play on.
            Interpreter &s = state();
            if (!s.device)
                return AliasNotOpen;
            s.device.reset();
            s.format = cd::TimeFormat::Tmsf;
            return NoError;
        }
        if (words != QStringList{QStringLiteral("all")})
            return UnknownCommand;
        closeAll();
        return NoError;
    }
    static const QStringList deviceVerbs = {QStringLiteral("play"),  QStringLiteral("seek"), QStringLiteral("stop"),
                                            QStringLiteral("pause"), QStringLiteral("set"),  QStringLiteral("status"),
                                            QStringLiteral("info")};
    if (!deviceVerbs.contains(verb) || words.isEmpty())
        return UnknownCommand;
    if (words.takeFirst() != QLatin1String("cd") || !state().device)
        return AliasNotOpen;
    return runDeviceCommand(verb, words, reply, replyLength);
}

} // namespace

int ErrorOf(cd::Result result)
{
    switch (result) {
    case cd::Result::Ok: return NoError;
    case cd::Result::NotOpen: return AliasNotOpen;
    case cd::Result::NotCdDrive: return NotCdDrive;
    case cd::Result::NotReady: return NotReady;
    case cd::Result::OutOfRange: return OutOfRange;
    case cd::Result::DataTrack: return DataTrack;
    case cd::Result::NotSupported: return NotSupported;
    }
    return NotSupported;
}

QString ErrorText(int code)
{
    switch (code) {
    case NoError: return QStringLiteral("no error");
    case UnknownCommand: return QStringLiteral("unknown command");
    case AliasNotOpen: return QStringLiteral("alias not open");
    case AliasAlreadyOpen: return QStringLiteral("alias already open");
    case NotCdDrive: return QStringLiteral("not a CD drive");
    case NotReady: return QStringLiteral("not ready");
    case OutOfRange: return QStringLiteral("out of range");
    case DataTrack: return QStringLiteral("data track");
    case NotSupported: return QStringLiteral("not supported");
    default: return QStringLiteral("unknown error");
    }
}

int MciSendString(const QString &command, QString &reply, int replyLength)
{
    return run(command, reply, replyLength);
}

int MciSendString(const QString &command)
{
    QString none;
    return run(command, none, 0);
}

void SetDriveList(std::function<std::shared_ptr<FileSystemObject>()> drives)
{
    state().drives = std::move(drives);
}

int AddCloseAllListener(std::function<void()> close)
{
    Interpreter &s = state();
    const int id = s.nextCloser++;
    s.closers[id] = std::move(close);
    return id;
}

void RemoveCloseAllListener(int id)
{
    state().closers.erase(id);
}

cd::CdDevice *OpenDevice()
{
    return state().device.get();
}

} // namespace mci
