#include "platform/desktop/MimeApps.h"

#include "platform/core/Logging.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/files/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <optional>

#include <unistd.h>

namespace desktop {

namespace {
const QByteArray DefaultGroup = "Default Applications";

// The group a line opens, or nothing for any other line.
std::optional<QByteArray> groupOf(const QByteArray &text)
{
    const QByteArray line = text.trimmed();
    if (line.size() >= 2 && line.startsWith('[') && line.endsWith(']'))
        return line.mid(1, line.size() - 2);
    return std::nullopt;
}

// A "key=value" line; comments, blank lines and lines without "=" are none.
bool keyOf(const QByteArray &text, QByteArray &key, QByteArray &value)
{
    const QByteArray line = text.trimmed();
    if (line.isEmpty() || line.startsWith('#'))
        return false;
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0)
        return false;
    key = line.left(equals).trimmed();
    value = line.mid(equals + 1).trimmed();
    return true;
}

QStringList idsOf(const QByteArray &value)
{
    QStringList ids;
    for (const QByteArray &part : value.split(';')) {
        const QByteArray id = part.trimmed();
        if (!id.isEmpty())
            ids << QString::fromUtf8(id);
    }
    return ids;
}

std::function<void()> &writeHook()
{
    static std::function<void()> hook;
    return hook;
}

// The file at the end of a chain of symbolic links (a dangling link's target too).
QString linkTarget(QString path)
{
    for (int depth = 0; depth < 16; ++depth) {
        const QFileInfo info(path);
        if (!info.isSymLink() || info.symLinkTarget().isEmpty())
            return path;
        path = info.symLinkTarget();
    }
    return path;
}

enum class ReadState { Missing, Read, Unreadable };

ReadState readWhole(const QString &path, QByteArray &content)
{
    content.clear();
    QFile file(path);
    if (!file.exists())
        return ReadState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadState::Unreadable;
    content = file.readAll();
    return file.error() == QFileDevice::NoError ? ReadState::Read : ReadState::Unreadable;
}

WriteResult failed(const QString &path, const char *what, const QString &cause)
{
    qCWarning(lcDesktop, "%s was not changed: %s (%s)", qPrintable(path), what, qPrintable(cause));
    return WriteResult::Failed;
}
} // namespace

MimeAppsFile::MimeAppsFile(const QByteArray &content)
{
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype end = content.indexOf('\n', start);
        Line line;
        if (end < 0) {
            line.text = content.mid(start);
            start = content.size();
        } else {
            line.text = content.mid(start, end - start);
            line.ending = "\n";
            start = end + 1;
            if (line.text.endsWith('\r')) {
                line.text.chop(1);
                line.ending = "\r\n";
            }
        }
        m_lines.append(line);
    }
    if (!m_lines.isEmpty() && m_lines.first().ending == "\r\n")
        m_newline = "\r\n";
}

QList<qsizetype> MimeAppsFile::linesOf(const QByteArray &type) const
{
    QList<qsizetype> found;
    bool inDefaults = false;
    QByteArray key, value;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const auto group = groupOf(m_lines[i].text))
            inDefaults = *group == DefaultGroup;
        else if (inDefaults && keyOf(m_lines[i].text, key, value) && key == type)
            found << i;
    }
    return found;
}

QStringList MimeAppsFile::defaults(const QString &type) const
{
    const QList<qsizetype> lines = linesOf(type.toUtf8());
    if (lines.isEmpty())
        return {};
    QByteArray key, value;
    keyOf(m_lines[lines.last()].text, key, value);
    return idsOf(value);
}

void MimeAppsFile::setDefaults(const QString &type, const QStringList &ids)
{
    const QByteArray key = type.toUtf8();
    const QList<qsizetype> lines = linesOf(key);
    for (qsizetype i = lines.size() - 1; i >= (ids.isEmpty() ? 0 : 1); --i)
        m_lines.removeAt(lines[i]);
    if (ids.isEmpty())
        return;
    const QByteArray text = key + '=' + ids.join(QLatin1Char(';')).toUtf8() + ';';
    if (!lines.isEmpty()) {
        m_lines[lines.first()].text = text;
        return;
    }
    // After the last line that is not blank in the last default group.
    qsizetype insertAt = -1;
    bool inDefaults = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const auto group = groupOf(m_lines[i].text)) {
            inDefaults = *group == DefaultGroup;
            if (inDefaults)
                insertAt = i + 1;
        } else if (inDefaults && !m_lines[i].text.trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (insertAt < 0) {
        if (!m_lines.isEmpty() && m_lines.last().ending.isEmpty())
            m_lines.last().ending = m_newline;
        m_lines.append({'[' + DefaultGroup + ']', m_newline});
        insertAt = m_lines.size();
    }
    if (insertAt == m_lines.size() && m_lines.last().ending.isEmpty())
        m_lines.last().ending = m_newline;
    m_lines.insert(insertAt, {text, m_newline});
}

QByteArray MimeAppsFile::content() const
{
    QByteArray out;
    for (const Line &line : m_lines)
        out += line.text + line.ending;
    return out;
}

QStringList MimeAppsSearchOrder()
{
    const QStringList desktops = CurrentDesktops();
    QStringList files;
    const auto add = [&](const QString &folder) {
        for (const QString &name : desktops)
            files << folder + u'/' + name + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    };
    add(ConfigHome());
    for (const QString &folder : ConfigDirs())
        add(folder);
    add(DataHome() + QStringLiteral("/applications"));
    for (const QString &folder : DataDirs())
        add(folder + QStringLiteral("/applications"));
    return files;
}

QString UserMimeAppsPath()
{
    return ConfigHome() + QStringLiteral("/mimeapps.list");
}

DefaultApplications::DefaultApplications()
{
    const QString userPath = UserMimeAppsPath();
    for (const QString &path : MimeAppsSearchOrder()) {
        QByteArray content;
        readWhole(path, content);
        if (path == userPath && m_userIndex < 0) {
            m_userIndex = m_files.size();
            m_user = MimeAppsFile(content);
        }
        m_files.append(MimeAppsFile(content));
    }
}

QString DefaultApplications::currentDefault(const QString &type, const MimeAppsFile *user) const
{
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        const MimeAppsFile &file = i == m_userIndex && user ? *user : m_files[i];
        for (const QString &id : file.defaults(type))
            if (installed(id))
                return id;
    }
    return {};
}

bool DefaultApplications::installed(const QString &id) const
{
    auto found = m_installed.constFind(id);
    if (found == m_installed.constEnd())
        found = m_installed.insert(id, !FindDesktopFile(id).isEmpty());
    return *found;
}

WriteResult EditUserMimeApps(const std::function<void(MimeAppsFile &)> &change)
{
    const QString path = linkTarget(UserMimeAppsPath());
    const QString folder = QFileInfo(path).absolutePath();
    if (!privatefiles::MakeFolders(folder))
        return failed(path, "its folder cannot be made", folder);
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(10000))
        return failed(path, "it cannot be locked",
                      lock.error() == QLockFile::LockFailedError ? QStringLiteral("another program holds it")
                                                                 : QStringLiteral("no lock file can be made"));
    for (int attempt = 0; attempt < 10; ++attempt) {
        QByteArray before;
        const ReadState state = readWhole(path, before);
        if (state == ReadState::Unreadable)
            return failed(path, "it cannot be read", QStringLiteral("no read access"));
        MimeAppsFile file(before);
        change(file);
        const QByteArray after = file.content();
        if (after == before)
            return WriteResult::Unchanged;
        // One made here says which programs open what: the user's alone.
        // One that is there keeps its mode.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly)
            || (state == ReadState::Missing && !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            || out.write(after) != after.size() || !out.flush())
            return failed(path, "the new content cannot be written", out.errorString());
        ::fsync(out.handle());
        if (writeHook())
            writeHook()();
        // Another program may have replaced the file meanwhile: then its
        // content is the one to change.
        QByteArray now;
        if (readWhole(path, now) != state || now != before) {
            out.cancelWriting();
            continue;
        }
        if (!out.commit())
            return failed(path, "the new content cannot be stored", out.errorString());
        return WriteResult::Written;
    }
    return failed(path, "other programs kept changing it", QStringLiteral("ten attempts"));
}

void SetMimeAppsWriteHook(std::function<void()> hook)
{
    writeHook() = std::move(hook);
}

} // namespace desktop
