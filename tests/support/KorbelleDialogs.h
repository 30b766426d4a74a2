#pragma once
// For the tests of the paint program's dialogs: folders of the test's own
// (a Desktop and a Documents folder named in user-dirs.dirs, a picture folder
// with files of several types, one fixed drive holding them all), and a way
// to act on a modal dialog while its show waits.
// Header only: the paint program's tests link its libraries themselves.
#include "common/ProgramVariables.h"
#include "platform/files/FileSystemObject.h"
#include "tests/support/FakeDrives.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace support {

// Under a temporary folder:
//   home/Desktop/sub, home/Documents/Letters, home/Desktop2   the user's folders
//   pics   a.bmp c.BMP a.jpg b.JPEG scan.gif readme .hidden.bmp
// user-dirs.dirs in `configHome` names the two user folders, and the
// program's drives are the temporary folder alone. FileSystem is put back
// when the object goes.
class DialogFolders {
public:
    explicit DialogFolders(const QString &configHome) : m_previous(FileSystem)
    {
        for (const char *folder : {"home/Desktop/sub", "home/Documents/Letters", "home/Desktop2", "pics"})
            QDir().mkpath(at(QString::fromLatin1(folder)));
        for (const char *name : {"a.bmp", "c.BMP", "a.jpg", "b.JPEG", "scan.gif", "readme", ".hidden.bmp"}) {
            QFile file(at(QStringLiteral("pics/") + QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
        }
        QFile userDirs(configHome + QStringLiteral("/user-dirs.dirs"));
        if (userDirs.open(QIODevice::WriteOnly))
            userDirs.write(QStringLiteral("XDG_DESKTOP_DIR=\"%1\"\nXDG_DOCUMENTS_DIR=\"%2\"\n")
                               .arg(desktop(), documents())
                               .toUtf8());
        auto drives = std::make_shared<FakeDriveSource>();
        drives->list = {FakeDriveSource::drive(m_top.path(), drivetype::Fixed)};
        FileSystem = std::make_shared<FileSystemObject>(drives);
    }
    ~DialogFolders() { FileSystem = m_previous; }
    DialogFolders(const DialogFolders &) = delete;
    DialogFolders &operator=(const DialogFolders &) = delete;

    QString at(const QString &relative) const { return m_top.path() + QLatin1Char('/') + relative; }
    QString desktop() const { return at(QStringLiteral("home/Desktop")); }
    QString documents() const { return at(QStringLiteral("home/Documents")); }

private:
    QTemporaryDir m_top;
    std::shared_ptr<FileSystemObject> m_previous;
};

// Runs `show` (which shows a modal dialog and returns when it closes); once
// the dialog that `find` answers is up and active, `act` runs on it and must
// close it. A dialog left up is a failure and is hidden.
template <typename Find, typename Act, typename Show>
void WhileShown(Find find, Act act, Show show)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = find();
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow() || ran)
            return;
        poll.stop();
        ran = true;
        act(*dialog);
        dialog = find();
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed up";
            dialog->hide();
        }
    });
    poll.start();
    show();
    poll.stop();
    EXPECT_TRUE(ran) << "the dialog was never acted on";
}

} // namespace support
