#pragma once
// The default programs of file types: the "mimeapps.list" files of the
// freedesktop rules. The user's own file is edited in place: every line the
// edit does not concern (comments, other groups, lines it cannot read,
// bytes that are no UTF-8, CRLF line ends) stays exactly as it was.
#include "platform/desktop/DesktopFiles.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace desktop {

// One mimeapps.list, line by line.
class MimeAppsFile {
public:
    MimeAppsFile() = default;
    explicit MimeAppsFile(const QByteArray &content);

    // The desktop-file ids listed for `type` in "[Default Applications]", in
    // their order (where the type is listed twice, the last line counts).
    QStringList defaults(const QString &type) const;
    // Lists `ids` for `type`: its first line is rewritten and any later ones
    // dropped, or a line is added to the last "[Default Applications]" group
    // (a group is added at the end when there is none). No ids: the type's
    // lines are removed.
    void setDefaults(const QString &type, const QStringList &ids);

    QByteArray content() const;

private:
    struct Line {
        QByteArray text;   // without its line end
        QByteArray ending; // "\n", "\r\n", or nothing on a last line without one
    };
    // Where each line of `type` is, in the default group.
    QList<qsizetype> linesOf(const QByteArray &type) const;
    QList<Line> m_lines;
    QByteArray m_newline = "\n";
};

// The mimeapps.list files in the order the rules look them up (the user's
// desktop-specific and own files first, then the system's).
QStringList MimeAppsSearchOrder();
// The user's own file: ConfigHome()/mimeapps.list.
QString UserMimeAppsPath();

// The defaults as the desktop sees them: all files of the search order, read
// once (whole, read access only).
class DefaultApplications {
public:
    DefaultApplications();

    // The default program of `type`: in the first file of the search order
    // that lists an installed desktop entry for the type, the first such
    // entry. Empty when no file does. `user`, when given, stands for the
    // user's own file.
    QString currentDefault(const QString &type, const MimeAppsFile *user = nullptr) const;
    // Whether a desktop entry of that id is installed (asked once per id).
    bool installed(const QString &id) const;
    // The user's own file as it was read.
    const MimeAppsFile &user() const { return m_user; }

private:
    QList<MimeAppsFile> m_files; // the search order; the user's own at m_userIndex
    qsizetype m_userIndex = -1;
    MimeAppsFile m_user;
    mutable QHash<QString, bool> m_installed;
};

// Changes the user's own file under its lock (a QLockFile beside it; through
// a symbolic link, the file it points to): `change` gets the file as it is
// now and edits it. When another program replaced the file while the new
// content was being written, the change is made again on its content. The
// file is written only when the content changes, and replaced whole.
// Failed, logged, when it cannot be locked or written: the file then keeps
// its old content.
WriteResult EditUserMimeApps(const std::function<void(MimeAppsFile &)> &change);

// Tests only: called after the new content is written and before it
// replaces the file, to play another program writing meanwhile.
void SetMimeAppsWriteHook(std::function<void()> hook);

} // namespace desktop
