#include "tessivo/FindFiles.h"

#include "common/CDAudio.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"
#include "platform/settings/Settings.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/core/FindFilesPlacement.h"
#include "tessivo/core/TessivoModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace tessivo {

namespace {

searchplacement::Rect rectOf(const ui::Form &window)
{
    return {window.Left(), window.Top(), window.Width(), window.Height()};
}

searchplacement::Rect workAreaOf(const WorkAreaInfo &info)
{
    return {double(info.WorkAreaLeft()), double(info.WorkAreaTop()), double(info.WorkAreaWidth()),
            double(info.WorkAreaHeight())};
}

} // namespace

FindFiles::FindFiles() : FindFilesWindow(FindFilesLayout::Player()), SysInfo(new WorkAreaInfo(this))
{
    setObjectName(QStringLiteral("FindFiles"));
    setCaption(QStringLiteral(" Media Search"));
    SysInfo->setObjectName(QStringLiteral("SysInfo"));
    // A fixed window: no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

FindFiles::~FindFiles() = default;

void FindFiles::ShowSelectedFile()
{
    const QString path = SelectedResultPath();
    if (path.isEmpty())
        return;
    MediaCommand = path;
    // A track of an audio CD is no file here: its address names a listed drive and a track.
    const std::optional<CdTrackLocation> track = ParseCdTrackAddress(path);
    if (!(track && track->track > 0) && !IsOrdinaryFile(path)) {
        ShowSearchMessage(QStringLiteral("The selected file is missing or invalid"), 48);
        return;
    }
    QPointer<FindFiles> alive(this);
    PlayerWindows &windows = Windows();
    if (FileExtension(MediaCommand) == QLatin1String("cda")) {
        windows.PlayCD().LoadAudio();
        if (alive)
            MoveBesidePlayer(windows.PlayCD().loadedForm());
        return;
    }
    Menu *menu = Menu::instance();
    if (!menu)
        return;
    menu->TestCommandLine();
    if (!alive)
        return;
    switch (MediaKind(MediaCommandFileName).unicode()) {
    case 'I':
    case 'C':
    case 'P': MoveAsideFor(windows.SingleImage().loadedForm()); break;
    case 'V': MoveAsideFor(windows.SingleVideo().loadedForm()); break;
    case 'A': MoveBesidePlayer(windows.SingleAudio().loadedForm()); break;
    default: break; // no window shows this kind (.mpv, say)
    }
}

void FindFiles::MoveAsideFor(const ui::Form *window)
{
    if (window)
        moveOutOfTheWay(
            findfilesplacement::MoveAsideFor(MovedAside, rectOf(*window), rectOf(*this), workAreaOf(*SysInfo)));
}

void FindFiles::MoveBesidePlayer(const ui::Form *window)
{
    if (window)
        moveOutOfTheWay(
            findfilesplacement::MoveBesidePlayer(MovedAside, rectOf(*window), rectOf(*this), workAreaOf(*SysInfo)));
}

void FindFiles::moveOutOfTheWay(const std::optional<searchplacement::Position> &place)
{
    if (!place)
        return;
    Move(place->left, place->top);
    MovedAside = true;
}

void FindFiles::CentreInWorkArea()
{
    const searchplacement::Position p = findfilesplacement::Centred(workAreaOf(*SysInfo), Width(), Height());
    Move(p.left, p.top);
}

void FindFiles::PlaceAtLoad()
{
    const searchplacement::Position p =
        findfilesplacement::AtLoad(GetSetting(keys::SearchTop), GetSetting(keys::SearchLeft), workAreaOf(*SysInfo),
                                   Width(), Height());
    Move(p.left, p.top);
}

void FindFiles::HandleKey(int &keyCode, int &shift)
{
    switch (keyCode) {
    case vk::Home: CentreInWorkArea(); break;
    case vk::F1 + 1: setWindowStateCode(ui::state::Minimized); break; // F2
    default: HandleFormKeyDown(this, keyCode, shift, false, true); break;
    }
}

void FindFiles::ActivationFolderSet()
{
    ActiveForm = this;
}

bool FindFiles::PopupHelpOn() const
{
    return ShowPopupHelpFlag;
}

void FindFiles::BeforeCdDriveRead(const std::shared_ptr<Drive> &drive)
{
    const QString device = CdDevicePath(*drive);
    if (PlayCDLoaded) {
        // The CD player plays this drive: it is left alone; another drive: it closes first.
        PlayCDFace &player = Windows().PlayCD();
        if (QDir::cleanPath(player.SaveDriveLetter()) == device)
            return;
        QPointer<FindFiles> alive(this);
        if (ui::Form *cd = player.loadedForm())
            cd->Unload();
        if (!alive)
            return;
        CloseAllMCIDevices();
        QCoreApplication::processEvents();
        return;
    }
    // Nothing plays a disc, but an earlier read may have left the CD device
    // open on another drive, which would answer for this one: it closes
    // alone, and the players play on.
    if (cd::CdDevice *open = mci::OpenDevice(); open && QDir::cleanPath(open->path()) != device)
        CloseCDDevice();
}

void FindFiles::StoreOnHide()
{
    if (windowStateCode() == ui::state::Minimized)
        return;
    SaveSetting(keys::SearchTop, QString::number(twips::roundHalfEven(Top())));
    SaveSetting(keys::SearchLeft, QString::number(twips::roundHalfEven(Left())));
}

QString FindFiles::MessageTitle() const
{
    return QStringLiteral("File Search");
}

void FindFiles::ShowSearchMessage(const QString &text, int buttons)
{
    ShowFormMessage(this, text, buttons, MessageTitle());
}

// ---- The face.

FindFilesWindowFace::FindFilesWindowFace() = default;

FindFilesWindowFace::~FindFilesWindowFace() = default;

FindFiles *FindFilesWindowFace::window() const
{
    return m_window && m_window->isLoaded() ? m_window.get() : nullptr;
}

FindFiles *FindFilesWindowFace::make()
{
    // One window per run: made once, loaded again only after the program's
    // closing unloaded it.
    if (!m_window)
        m_window = std::make_unique<FindFiles>();
    m_window->Load();
    return window();
}

ui::Form *FindFilesWindowFace::loadedForm() const
{
    return window();
}

ui::Form *FindFilesWindowFace::form()
{
    return make();
}

bool FindFilesWindowFace::load()
{
    return make() != nullptr;
}

void FindFilesWindowFace::clearResults()
{
    if (FindFiles *search = window())
        search->FileList->clear();
}

ExplorerTreeView *FindFilesWindowFace::FolderTree() const
{
    FindFiles *search = window();
    return search ? search->FolderTree : nullptr;
}

} // namespace tessivo
