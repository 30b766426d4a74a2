#include "quorvane/FindFiles.h"

#include "common/CDAudio.h"
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SearchPlacement.h"
#include "common/SuitePrograms.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/core/MediaModule.h"

#include <QCoreApplication>
#include <QPointer>

namespace quorvane {

FindFiles::FindFiles() : FindFilesWindow(FindFilesLayout::Album())
{
    setCaption(QStringLiteral(" File Search"));
    setMdiChild(true);
}

FindFiles::~FindFiles() = default;

void FindFiles::PositionForm()
{
    const QSize main = Services().MainFormSize();
    if (main.isEmpty())
        return; // no main window to centre on
    const searchplacement::Position p = searchplacement::PositionForm(main, QSizeF(Width(), Height()));
    Move(p.left, p.top);
}

void FindFiles::MoveAsideFor(const ui::Form *window)
{
    const QSize thumbnails = Services().ThumbnailsSize();
    if (!window || thumbnails.isEmpty())
        return;
    const std::optional<searchplacement::Position> p =
        searchplacement::MoveAsideFor(MovedAside, {window->Left(), window->Top(), window->Width(), window->Height()},
                                      {Left(), Top(), Width(), Height()}, thumbnails);
    if (!p)
        return;
    Move(p->left, p->top);
    MovedAside = true;
}

void FindFiles::ShowSelectedFile()
{
    const QString path = SelectedResultPath();
    if (path.isEmpty())
        return;
    SingleFilePath = path;
    SingleFileName = FileNamePart(path);
    SingleFileFolder = FolderPart(path);

    // A CD track: the player program plays it, with its address as its one argument.
    if (ParseCdTrackAddress(path)) {
        StartSuiteProgram(QStringLiteral("tessivo"), {path});
        return;
    }
    if (!IsOrdinaryFile(path)) {
        ShowSearchMessage(QStringLiteral("The selected file is missing or invalid"), 48);
        return;
    }

    QPointer<FindFiles> alive(this);
    for (AlbumWindow shown : {AlbumWindow::SingleAudio, AlbumWindow::SingleImage, AlbumWindow::SingleVideo})
        Windows().UnloadWindow(shown);
    QCoreApplication::processEvents();
    if (!alive)
        return;

    AlbumWindow opens;
    switch (MediaKind(SingleFileName).unicode()) {
    case 'I':
    case 'C':
    case 'P': opens = AlbumWindow::SingleImage; break;
    case 'V': opens = AlbumWindow::SingleVideo; break;
    case 'A':
        if (DetectSoundDevices() == 0) {
            GlobalMsgBox().MsgBox(QStringLiteral("Your computer is not configured to play audio files"), 48,
                                  QStringLiteral("Sound Setup"));
            return;
        }
        opens = AlbumWindow::SingleAudio;
        break;
    default: return; // no window shows this kind (.mpv, say)
    }
    OpenedFromSearch = true;
    ui::Form *window = Windows().LoadWindow(opens);
    if (!window || !alive)
        return;
    window->Show(false);
    MoveAsideFor(window);
}

void FindFiles::PlaceAtLoad()
{
    PositionForm();
}

void FindFiles::HandleKey(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, false, true);
}

void FindFiles::ActivationStarting()
{
    FindFilesOpen = true;
    HelpForm = this;
    Windows().UnloadWindow(AlbumWindow::RenameFile);
}

void FindFiles::ActivationFolderSet()
{
    Windows().LoadHelp();
}

bool FindFiles::PopupHelpOn() const
{
    return ShowPopupHelpFlag;
}

void FindFiles::StoreOnHide()
{
    FindFilesOpen = false;
}

void FindFiles::SearchStarting()
{
    SingleFilePath.clear();
    SingleFileName.clear();
    SingleFileFolder.clear();
}

QString FindFiles::MessageTitle() const
{
    return QStringLiteral("Quorvane");
}

} // namespace quorvane
