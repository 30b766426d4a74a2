#include "platform/settings/Settings.h"

#include "platform/core/Logging.h"
#include "platform/files/FileNames.h"
#include "platform/files/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Keys compare without regard to case, as the original store did.
bool sameKey(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const QString sectionHeader = QStringLiteral("[Settings]");

using Entries = QList<QPair<QString, QString>>;

QString escaped(const QString &text, bool isKey)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '=':
            if (isKey) {
                out += QLatin1String("\\=");
                break;
            }
            out += c;
            break;
        default: out += c; break;
        }
    }
    return out;
}

QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            QChar n = text[++i];
            if (n == u'n')
                out += u'\n';
            else if (n == u'r')
                out += u'\r';
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

// The entries of the [Settings] section; other sections are ignored.
Entries parse(const QByteArray &data)
{
    Entries entries;
    bool inSection = false;
    // A value holding a file's name keeps the name's bytes, UTF-8 or not; a
    // byte-order mark an editor put first is none of the text.
    const QByteArrayView bytes = data.startsWith("\xEF\xBB\xBF") ? QByteArrayView(data).sliced(3) : data;
    const QString text = files::NameFromBytes(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'[')) {
            inSection = line == sectionHeader;
            continue;
        }
        if (!inSection || line.isEmpty())
            continue;
        qsizetype eq = -1;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == u'\\') {
                ++i;
            } else if (line[i] == u'=') {
                eq = i;
                break;
            }
        }
        if (eq < 0)
            continue;
        entries.append({unescaped(line.left(eq)), unescaped(line.mid(eq + 1))});
    }
    return entries;
}

QByteArray serialise(const Entries &entries)
{
    QString text = sectionHeader + u'\n';
    for (const auto &[key, value] : entries)
        text += escaped(key, true) + u'=' + escaped(value, false) + u'\n';
    return files::NameBytes(text);
}

// The store is the user's alone: a folder or file left open by an earlier
// version, a copy or a wide umask is narrowed once per program run.
void keepPrivate()
{
    static QString done;
    const QString path = SettingsFilePath();
    if (path == done)
        return;
    done = path;
    const QString folder = QFileInfo(path).absolutePath();
    QString why;
    if ((QFileInfo(folder).isDir() && !privatefiles::MakePrivateFolder(folder, &why))
        || !privatefiles::NarrowToUser(path, &why))
        qCWarning(lcSettings, "The settings are not kept private: %s", qPrintable(why));
}

Entries readEntries()
{
    keepPrivate();
    // Every read goes to the file: a store that cannot be read is reported
    // once, not on every read, until it can be read again.
    static QString reported;
    QFile file(SettingsFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists() && reported != file.errorString()) {
            reported = file.errorString();
            qCWarning(lcSettings, "The settings file %s cannot be read (%s): the defaults are used",
                      qPrintable(file.fileName()), qPrintable(reported));
        }
        return {};
    }
    reported.clear();
    return parse(file.readAll());
}

// Why a write failed; the caller answers false.
bool writeFailed(const QString &path, const char *what, const QString &cause)
{
    qCWarning(lcSettings, "The settings file %s cannot be written: %s (%s)", qPrintable(path), what, qPrintable(cause));
    return false;
}

// Read, change and write back under an exclusive lock, so that two programs
// writing at once both keep their values. Readers never lock: the file is
// replaced by a rename and is always whole.
template <typename Change>
bool update(Change change)
{
    const QString path = SettingsFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    QString why;
    if (!privatefiles::MakePrivateFolder(folder, &why))
        return writeFailed(path, "its folder cannot be made", why);
    const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
    int lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0)
        return writeFailed(path, "its lock file cannot be opened", QString::fromLocal8Bit(std::strerror(errno)));
    while (::flock(lockFd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(lockFd);
            return writeFailed(path, "it cannot be locked", QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    Entries entries = readEntries();
    bool ok = true;
    if (change(entries)) {
        QSaveFile out(path);
        // The new file takes the place of the old one: it is the user's alone
        // before anything is written to it.
        ok = out.open(QIODevice::WriteOnly) && ::fchmod(out.handle(), 0600) == 0 && out.write(serialise(entries)) >= 0
             && out.commit();
        if (!ok)
            writeFailed(path, "the new contents were not stored", out.errorString());
    }
    ::flock(lockFd, LOCK_UN);
    ::close(lockFd);
    return ok;
}
} // namespace

QString SettingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quorvane/Quorvane.conf");
}

QString GetSetting(const QString &key, const QString &defaultValue)
{
    for (const auto &[k, v] : readEntries()) {
        if (sameKey(k, key))
            return v;
    }
    return defaultValue;
}

bool SaveSetting(const QString &key, const QString &value)
{
    return update([&](Entries &entries) {
        for (auto &entry : entries) {
            if (sameKey(entry.first, key)) {
                if (entry.second == value)
                    return false;
                entry.second = value;
                return true;
            }
        }
        entries.append({key, value});
        return true;
    });
}

QString GetSetting(const SettingKey &key)
{
    return GetSetting(key.Name(), key.Default());
}

bool SaveSetting(const SettingKey &key, const QString &value)
{
    return SaveSetting(key.Name(), value);
}

bool DeleteSetting(const SettingKey &key)
{
    return DeleteSetting(key.Name());
}

bool DeleteSetting(const QString &key)
{
    return update([&](Entries &entries) {
        return entries.removeIf([&](const auto &entry) { return sameKey(entry.first, key); }) > 0;
    });
}

QStringList SettingKeys()
{
    QStringList keys;
    for (const auto &entry : readEntries())
        keys.append(entry.first);
    return keys;
}
