#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

ScopedConfigHome::ScopedConfigHome() : m_previous(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
}

ScopedConfigHome::~ScopedConfigHome()
{
    qputenv("XDG_CONFIG_HOME", m_previous);
}

ScopedEnvironment::ScopedEnvironment(const char *name, const QString &value)
    : m_name(name), m_previous(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
{
    qputenv(name, QFile::encodeName(value));
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_wasSet)
        qputenv(m_name, m_previous);
    else
        qunsetenv(m_name);
}

ScopedPathFirst::ScopedPathFirst(const QString &folder)
    : m_path("PATH", folder + QLatin1Char(':') + QString::fromLocal8Bit(qgetenv("PATH")))
{
}

ScopedTimeZone::ScopedTimeZone(const QString &zone) : m_zone(std::make_unique<ScopedEnvironment>("TZ", zone))
{
    ::tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    m_zone.reset();
    ::tzset();
}

ScopedUmask::ScopedUmask(unsigned mask) : m_previous(::umask(mode_t(mask))) {}

ScopedUmask::~ScopedUmask()
{
    ::umask(mode_t(m_previous));
}

void setUpTestEnvironment()
{
    static QTemporaryDir root;
    root.setAutoRemove(true);
    const QString base = root.path();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        QString folder = base + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, QFile::encodeName(folder));
    }
    // A home of the test's own, empty: no test sees the user's pictures or
    // music folders, nor writes beside them.
    const QString home = base + QStringLiteral("/home");
    QDir().mkpath(home);
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home));
    // No test reaches the real system bus: its address names a socket that is not there.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + base + "/no-system-bus"));
    // The browser engine draws in software; root cannot run its sandbox.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    QList<QByteArray> wanted{"--disable-gpu"};
    if (geteuid() == 0)
        wanted << "--no-sandbox";
    for (const QByteArray &flag : wanted) {
        if (!flags.contains(flag))
            flags += (flags.isEmpty() ? "" : " ") + flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace support
