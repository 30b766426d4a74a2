#include "quorvane/FileOperations.h"

#include "common/DeleteMessage.h"
#include "common/FileSearch.h"
#include "common/MessageSink.h"
#include "platform/core/Logging.h"
#include "platform/files/Trash.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/core/MediaModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <sys/stat.h>

namespace quorvane {

namespace {

constexpr int OkOnly = 0;
constexpr int Exclamation = 48;
constexpr int YesNoQuestionNoDefault = 292;
constexpr int Yes = 6;

const QString WriteProtectedTarget = QStringLiteral("The destination drive is write protected.");
const QString WriteProtectedFile = QStringLiteral("The file is write protected.");

enum class Transfer { Copy, Move };

// The message of a copy or move that did not happen, with the system's reason below.
void ReportFailure(Transfer kind, const filesteps::Outcome &outcome)
{
    const QString first = kind == Transfer::Copy ? QStringLiteral("The file could not be copied.")
                                                 : QStringLiteral("The file could not be moved.");
    qCWarning(lcFiles) << first << outcome.reason;
    ShowMessage(first + QLatin1Char('\n') + outcome.reason, Exclamation);
}

// Whether the replace confirmation said Yes. A confirmation that is not
// there, or one closed any way but its Yes, leaves nothing replaced.
bool ConfirmReplace(const QString &source, const QString &target)
{
    ReplaceSourcePath = source;
    ReplaceTargetPath = target;
    ConfirmAnswer = 0;
    if (ui::Form *dialog = Windows().LoadWindow(AlbumWindow::ReplaceVerify))
        dialog->Show(true);
    return ConfirmAnswer == Yes;
}

void TransferMediaFile(Transfer kind, const QString &source, const QString &target)
{
    ConfirmAnswer = 7;
    if (!filesteps::folderWritable(filesteps::FolderOf(target))) {
        ShowMessage(WriteProtectedTarget, OkOnly);
        return;
    }
    // A move that could not remove its source would only be a copy.
    if (kind == Transfer::Move && !filesteps::folderWritable(filesteps::FolderOf(source))) {
        ShowMessage(WriteProtectedFile, OkOnly);
        return;
    }
    const filesteps::Outcome usable = filesteps::checkSource(source);
    if (!usable.ok) {
        ReportFailure(kind, usable);
        return;
    }
    const bool replace = filesteps::inspectTarget(source, target) == filesteps::Target::File;
    if (replace && !ConfirmReplace(source, target)) {
        ConfirmAnswer = 7;
        return;
    }
    ConfirmAnswer = 7;
    const filesteps::Outcome done = kind == Transfer::Copy ? filesteps::copyFile(source, target, replace)
                                                           : filesteps::moveFile(source, target, replace);
    if (!done.ok) {
        ReportFailure(kind, done);
        return;
    }
    ConfirmAnswer = 6;
}

bool Exists(const QString &path, bool *isFolder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    *isFolder = S_ISDIR(info.st_mode);
    return true;
}

// The hourglass over the whole program and the busy notice, for as long as it lives.
class WipeNotice {
public:
    WipeNotice()
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_notice.Show(false);
        refresh();
    }
    ~WipeNotice()
    {
        m_notice.Unload();
        QGuiApplication::restoreOverrideCursor();
    }
    WipeNotice(const WipeNotice &) = delete;
    WipeNotice &operator=(const WipeNotice &) = delete;
    void refresh() { m_notice.repaint(); }

private:
    DeleteMessage m_notice;
};

} // namespace

int ConfirmDelete()
{
    ConfirmAnswer = 0;
    if (ui::Form *dialog = Windows().LoadWindow(AlbumWindow::DeleteVerify))
        dialog->Show(true);
    // Closed any way but its own answers, nothing is to be deleted.
    if (ConfirmAnswer != 6 && ConfirmAnswer != 2)
        ConfirmAnswer = 7;
    return ConfirmAnswer;
}

void CopyMediaFile(const QString &source, const QString &target)
{
    TransferMediaFile(Transfer::Copy, source, target);
}

void MoveMediaFile(const QString &source, const QString &target)
{
    TransferMediaFile(Transfer::Move, source, target);
}

bool DeleteMediaFile(const QString &path)
{
    bool isFolder = false;
    if (!Exists(path, &isFolder)) {
        qCWarning(lcFiles) << "nothing to delete at" << path;
        return false;
    }
    if (isFolder) {
        qCWarning(lcFiles) << "a folder is never deleted here:" << path;
        return false;
    }
    if (!filesteps::folderWritable(filesteps::FolderOf(path))) {
        ShowMessage(WriteProtectedFile, OkOnly);
        ConfirmAnswer = 7;
        return false;
    }
    const QString option = GetSetting(keys::DeleteOption);
    if (option == QLatin1String("0"))
        return RecycleFile(path);
    if (option == QLatin1String("1")) {
        const filesteps::Outcome deleted = filesteps::deleteFile(path);
        if (!deleted.ok)
            qCWarning(lcFiles) << "the file" << path << "could not be deleted:" << deleted.reason;
        return deleted.ok;
    }
    if (option == QLatin1String("2"))
        return WipeFile(path);
    qCWarning(lcFiles) << "no way of deleting is stored as" << option << "; nothing was deleted";
    return false;
}

bool RecycleFile(const QString &path)
{
    if (files::MoveToTrash(path))
        return true;
    bool isFolder = false;
    if (!Exists(path, &isFolder) || isFolder) {
        qCWarning(lcFiles) << "the file" << path << "could not be moved to the Trash";
        return false;
    }
    qCWarning(lcFiles) << "the Trash does not take" << path;
    if (ShowMessage(QStringLiteral("The file cannot be moved to the Trash. Do you wish to delete it completely?"),
                    YesNoQuestionNoDefault)
        != Yes)
        return false;
    const filesteps::Outcome deleted = filesteps::deleteFile(path);
    if (!deleted.ok)
        qCWarning(lcFiles) << "the file" << path << "could not be deleted:" << deleted.reason;
    return deleted.ok;
}

bool WipeFile(const QString &path)
{
    // The reason goes on the message's second line, once the notice is down.
    QString failure;
    {
        WipeNotice notice;
        filesteps::FileIdentity wiped;
        const filesteps::Outcome passes = filesteps::overwriteFile(path, &wiped);
        notice.refresh();
        if (!passes.ok) {
            failure = QStringLiteral("The file was not wiped.\n") + passes.reason;
        } else {
            QCoreApplication::processEvents();
            PauseSeconds(3);
            notice.refresh();
            const filesteps::Outcome removed = filesteps::removeWipedFile(path, wiped);
            if (!removed.ok) {
                qCWarning(lcFiles) << "the wiped file" << path << "could not be removed:" << removed.reason;
                failure = QStringLiteral("The file was overwritten but could not be removed.\n") + removed.reason;
            }
        }
    }
    if (failure.isEmpty())
        return true;
    ShowMessage(failure, Exclamation);
    return false;
}

void PlaceOpenConfirmations()
{
    for (AlbumWindow id : {AlbumWindow::DeleteVerify, AlbumWindow::ReplaceVerify})
        CentreOnMainWindow(Windows().Window(id));
}

} // namespace quorvane
