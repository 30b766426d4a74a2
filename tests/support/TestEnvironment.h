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

// Sets up the process-wide temporary XDG folders (called once by the test main).
void setUpTestEnvironment();

} // namespace support
