#include "platform/settings/Settings.h"

#include "platform/core/Logging.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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
    // A key's leading "[" would read back as a section's header, and every
    // value after it would be lost.
    if (isKey && text.startsWith(u'['))
        out += u'\\';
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
    const QString text = QString::fromUtf8(data);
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
    return text.toUtf8();
}

Entries readEntries()
{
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
    if (!QDir().mkpath(folder))
        return writeFailed(path, "its folder cannot be made", folder);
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
        ok = out.open(QIODevice::WriteOnly) && out.write(serialise(entries)) >= 0 && out.commit();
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
