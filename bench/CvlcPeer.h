#pragma once
// cvlc as the peer of the player benchmarks: found on the PATH and started on
// the private sound server with a home of its own (none of the user's
// configuration), and as the user nobody when the benchmark runs as root
// (cvlc refuses root), the temporary folder being opened to it for that.
#include "tests/support/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace bench {

struct Cvlc {
    QString program;
    QStringList prefix; // the user switch when run as root
    QProcessEnvironment env;

    // The command line of cvlc with `args`: program first.
    QStringList command(const QStringList &args) const { return prefix + QStringList{program} + args; }
};

// Before the application: the offscreen platform when there is no X server,
// and no session bus for either side (cvlc would launch one on every start).
// True when there is an X server (cvlc shows its pictures only there).
inline bool PrepareCvlcEnvironment()
{
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    return hasDisplay;
}

// cvlc on `server`, its home in `folder` (a temporary folder that holds the
// media too); nothing and *error when it is missing or cannot be run, or the
// server is not running.
inline std::optional<Cvlc> MakeCvlc(support::PrivateSoundServer &server, const QString &folder, QString *error)
{
    if (!server.isRunning()) {
        *error = QStringLiteral("no sound server: ") + server.error();
        return std::nullopt;
    }
    Cvlc cvlc;
    cvlc.program = QStandardPaths::findExecutable(QStringLiteral("cvlc"));
    if (cvlc.program.isEmpty()) {
        *error = QStringLiteral("cvlc is missing (Debian package vlc-bin)");
        return std::nullopt;
    }
    cvlc.env = server.clientEnvironment();
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                          | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QFile::setPermissions(folder, everyone);
    const QString home = folder + QStringLiteral("/home");
    QDir().mkpath(home);
    QFile::setPermissions(home, everyone);
    cvlc.env.insert(QStringLiteral("HOME"), home);
    for (const char *name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        cvlc.env.remove(QString::fromLatin1(name));
    if (::geteuid() == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        if (!nobody || !server.allowOtherUsers()) {
            *error = QStringLiteral("run as root, and cvlc cannot be run as the user nobody");
            return std::nullopt;
        }
        cvlc.prefix = {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                       QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                       QStringLiteral("--")};
    }
    return cvlc;
}

} // namespace bench
