#pragma once
// Every test program runs with its own XDG folders under a temporary folder,
// so that no test reads or writes the user's settings.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace support {

// Points XDG_CONFIG_HOME at a new empty folder for the life of the object
// and restores the previous value afterwards.
class ScopedConfigHome {
public:
    ScopedConfigHome();
    ~ScopedConfigHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Sets an environment variable for the life of the object and puts back
// the value it had (an unset variable comes back empty).
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const QString &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};

// Puts `folder` first on PATH for the life of the object.
class ScopedPathFirst {
public:
    explicit ScopedPathFirst(const QString &folder);

private:
    ScopedEnvironment m_path;
};

// The local time of a zone (such as "Europe/Berlin") while it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const QString &zone);
    ~ScopedTimeZone();

private:
    std::unique_ptr<ScopedEnvironment> m_zone;
};

// The process's umask (so the programs it starts) while it lives: 0 shows
// every file that gets no mode of its own as open to everyone.
class ScopedUmask {
public:
    explicit ScopedUmask(unsigned mask);
    ~ScopedUmask();
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    unsigned m_previous;
};

// Sets up the process-wide temporary XDG folders (called once by the test main).
void setUpTestEnvironment();

} // namespace support
