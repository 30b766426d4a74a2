// The playlist editor's window: its controls, loading, activation, keys,
// closing and the hand-back to the players.
#include "tessivo/PlayList2.h"

#include "common/FormUtilities.h"
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/UserFolders.h"
#include "controls/ExplorerTreeView.h"
#include "controls/Headings.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pointers.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/PlaylistEditorLogic.h"
#include "tessivo/core/TessivoModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

namespace {

QCheckBox *boxOnly(QWidget *parent, const char *name, double left, double top)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    PlaceControl(box, left, top, 255, 255);
    return box;
}

QCheckBox *captioned(QWidget *parent, const char *name, const QString &caption, double left, double top, double width)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(WindowFont());
    PlaceControl(box, left, top, width, 255);
    return box;
}

// The folder without its last "/" (the root stays "/").
QString heldFolder(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}


} // namespace

PlayList2::PlayList2() : BalloonOCX(this)
{
    setObjectName(QStringLiteral("PlayList2"));
    setCaption(QStringLiteral(" Playlist Editor"));
    setBorderStyle(ui::border::FixedSingle);
    setKeyPreview(true);
    setAutoRedraw(true);
    setFont(WindowFont());
    setSurfaceFont(WindowFont());
    Move(0, 0, DesignWidth, DesignHeight);
    CreateSearchHalf();
    CreatePlaylistHalf();

    MenuFile = new QMenu(this);
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    mnuCopy = MenuFile->addAction(QStringLiteral("Add"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuDelete = MenuFile->addAction(QStringLiteral("Delete"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    connect(mnuCopy, &QAction::triggered, this, [this] { mnuCopy_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
}

PlayList2::~PlayList2() = default;

void PlayList2::CreateSearchHalf()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceControl(Frame1, 60, 60, 4470, 5685);
    Headings2 = new Headings(this);
    Headings2->setObjectName(QStringLiteral("Headings2"));
    Headings2->initNew();
    Headings2->setCaption(QStringLiteral("File Search"));
    Headings2->moveUnits(120, 120, 4350, 285);

    const Colour black = RGB(0, 0, 0);
    Label7 = MakeWindowLabel(this, QStringLiteral("File name:"), 180, 525, 900, 255, black);
    FileName = new QLineEdit(this);
    FileName->setObjectName(QStringLiteral("FileName"));
    FileName->setFont(WindowFont());
    PlaceControl(FileName, 1110, 480, 3300, 315);
    Label8 = MakeWindowLabel(this, QStringLiteral("File type:"), 180, 930, 900, 255, black);
    FileType = new QComboBox(this);
    FileType->setObjectName(QStringLiteral("FileType"));
    FileType->setFont(WindowFont());
    PlaceControl(FileType, 1110, 885, 3300, 315);
    Label1 = MakeWindowLabel(this, QStringLiteral("Search in:"), 180, 1320, 900, 255, black);
    dName = MakeWindowLabel(this, QString(), 1110, 1320, 3300, 255, black);
    FolderTree = new ExplorerTreeView(this);
    FolderTree->setObjectName(QStringLiteral("FolderTree"));
    FolderTree->initNew();
    FolderTree->moveUnits(180, 1620, 3240, 1800);
    Check1 = boxOnly(this, "Check1", 3525, 1680);
    Label2 = MakeWindowLabel(this, QStringLiteral("Search"), 3810, 1680, 660, 255, black);
    Label3 = MakeWindowLabel(this, QStringLiteral("subfolders"), 3525, 1935, 945, 255, black);
    startButton = MakeWindowButton(this, "startButton", QStringLiteral("Searc&h"), 3525, 2430, 885, 330);
    stopButton = MakeWindowButton(this, "stopButton", QStringLiteral("Sto&p"), 3525, 2850, 885, 330);
    Picture2 = new ui::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->moveUnits(180, 3480, 4230, 255);
    Label5 = MakeWindowLabel(this, QStringLiteral("Results:"), 180, 3780, 900, 255, black);
    Count3 = MakeWindowLabel(this, QStringLiteral("0 "), 1110, 3780, 900, 255, black);
    Count3->setAlignment(ui::LabelControl::RightJustify);
    Label4 = MakeWindowLabel(this, QStringLiteral("Files"), 2040, 3780, 450, 255, black);
    Label6 = MakeWindowLabel(this, QStringLiteral("found"), 2460, 3780, 600, 255, black);
    Check2 = boxOnly(this, "Check2", 3120, 3780);
    Label9 = MakeWindowLabel(this, QStringLiteral("Select All"), 3405, 3780, 1020, 255, black);
    FileList = new SearchResultList(this);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setFont(WindowFont());
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Found files dragged onto the playlist carry the editor's own type.
    FileList->setDragType(FoundFilesType, QByteArray::number(QCoreApplication::applicationPid()));
    PlaceControl(FileList, 180, 4080, 4230, 1560);
    // The window sees every event first (key preview): the list's right
    // button and Delete key are handled in its event filter.

    connect(startButton, &QPushButton::clicked, this, [this] { startButton_Click(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { stopButton_Click(); });
    connect(FileType, &QComboBox::activated, this, [this] { FileType_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    FolderTree->NodeClick.connect([this](FolderNode *) { FolderTree_NodeClick(); });
    connect(FileName, &QLineEdit::textEdited, this, [this](const QString &typed) {
        // What may not be typed is dropped, also from a pasted name.
        const QString clean = playlisteditor::CleanSearchName(typed);
        if (clean != typed) {
            const int at = FileName->cursorPosition() - int(typed.size() - clean.size());
            FileName->setText(clean);
            FileName->setCursorPosition(std::max(0, at));
        }
    });
    FileList->DblClick.connect([this] { FileList_DblClick(); });
    FileList->GotFocus.connect([this] {
        if (!m_searching)
            copyButton->setEnabled(FileList->count() > 0);
    });
}

void PlayList2::CreatePlaylistHalf()
{
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceControl(Frame2, 4590, 60, 4485, 5685);
    Headings1 = new Headings(this);
    Headings1->setObjectName(QStringLiteral("Headings1"));
    Headings1->initNew();
    Headings1->setCaption(QStringLiteral("Playlist"));
    Headings1->moveUnits(4650, 120, 4365, 285);
    const Colour black = RGB(0, 0, 0);
    Label11 = MakeWindowLabel(this, QStringLiteral("Playlist name:"), 4710, 525, 1200, 255, black);
    PlaylistName = new QComboBox(this);
    PlaylistName->setObjectName(QStringLiteral("PlaylistName"));
    PlaylistName->setEditable(true);
    PlaylistName->setInsertPolicy(QComboBox::NoInsert);
    PlaylistName->setFont(WindowFont());
    PlaceControl(PlaylistName, 5940, 480, 3015, 315);
    Label10 = MakeWindowLabel(this, QStringLiteral("Playlist file list:"), 4710, 930, 1500, 255, black);
    Label12 = MakeWindowLabel(this, QStringLiteral("0 records included"), 6540, 930, 2415, 255, black);
    Label12->setAlignment(ui::LabelControl::RightJustify);
    PlayList = new SearchResultList(this);
    PlayList->setObjectName(QStringLiteral("PlayList"));
    PlayList->setFont(WindowFont());
    PlayList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PlayList->setAcceptDrops(true);
    PlayList->viewport()->setAcceptDrops(true);
    PlaceControl(PlayList, 4710, 1230, 3780, 3660);
    upButton = MakeWindowButton(this, "upButton", QStringLiteral("\u25B2"), 8580, 2280, 375, 495);
    downButton = MakeWindowButton(this, "downButton", QStringLiteral("\u25BC"), 8580, 2880, 375, 495);
    Check3 = captioned(this, "Check3", QStringLiteral("Prevent duplicate entries?"), 4710, 4965, 2400);
    Check4 = captioned(this, "Check4", QStringLiteral("Sort alphabetically?"), 7140, 4965, 1815);
    copyButton = MakeWindowButton(this, "copyButton", QStringLiteral("&Add"), 4710, 5310, 1005, 330);
    deleteButton = MakeWindowButton(this, "deleteButton", QStringLiteral("&Remove"), 5775, 5310, 1005, 330);
    clearButton = MakeWindowButton(this, "clearButton", QStringLiteral("&Clear"), 6840, 5310, 1005, 330);
    replaceButton = MakeWindowButton(this, "replaceButton", QStringLiteral("&Save"), 7905, 5310, 1050, 330);
    for (QPushButton *button : {copyButton, deleteButton, clearButton, replaceButton, upButton, downButton})
        button->setEnabled(false);
    connect(copyButton, &QPushButton::clicked, this, [this] { copyButton_Click(); });
    connect(replaceButton, &QPushButton::clicked, this, [this] { replaceButton_Click(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteButton_Click(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearButton_Click(); });
    connect(upButton, &QPushButton::clicked, this, [this] { upButton_Click(); });
    connect(downButton, &QPushButton::clicked, this, [this] { downButton_Click(); });
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
    connect(PlaylistName, &QComboBox::activated, this, [this] { PlaylistName_Click(); });
    // Typing in the name box is a change to save; the box's text changing
    // with a choice is not.
    connect(PlaylistName->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_editedName = text;
        replaceButton->setEnabled(true);
    });
    connect(PlayList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { PlayList_Click(); });
    connect(PlayList, &QAbstractItemView::clicked, this, [this] { PlayList_Click(); });
}

bool PlayList2::kindIsAudio() const
{
    return CurrentPlaylistType == QLatin1String("A");
}

void PlayList2::Form_Load()
{
    const ui::WaitPointer hourglass;
    Move(0, 0, DesignWidth + 2 * MeasureBorderWidth(this),
         DesignHeight + MeasureTitleHeight(this) + MeasureBorderWidth(this));
    {
        const WorkAreaInfo area(this);
        Move(area.WorkAreaLeft() + 30, area.WorkAreaTop() + area.WorkAreaHeight() - Height() - 30);
    }
    PaintGradient(this, 255, 255, 255, 1);
    Headings1->setBackColor(RGB(50, 50, 50));
    Headings2->setBackColor(RGB(50, 50, 50));
    // The frames stay transparent: the window's own labels lie on the window
    // beneath them.
    for (QWidget *grey : std::initializer_list<QWidget *>{Check3, Check4})
        SetControlBackColour(grey, MediumGrey);
    for (QPushButton *button :
         {startButton, stopButton, copyButton, deleteButton, clearButton, replaceButton, downButton, upButton})
        SetControlBackColour(button, LightGrey);
    Picture2->setBackColor(RGB(190, 190, 190));

    FileType->addItems(playlisteditor::FileTypeCaptions(kindIsAudio() ? QStringLiteral("A") : QStringLiteral("V")));
    Loading = true;
    FileType->setCurrentIndex(0);

    // No stored folder: the user's music or videos folder, else the home folder.
    const QString fallback =
        heldFolder(DefaultFolderOr(kindIsAudio() ? MediaFolderKind::Music : MediaFolderKind::Videos));
    const QString last = GetSetting(kindIsAudio() ? keys::LastAudioFolder : keys::LastVideoFolder);
    const QString stored = GetSetting(keys::DefaultFolder);
    // A remembered folder counts as missing only when it is no folder.
    const bool lastThere = !last.isEmpty() && QDir::isAbsolutePath(last) && QFileInfo(last).isDir();
    SearchInFolder = lastThere ? heldFolder(last) : fallback;
    m_folderChosen = lastThere || heldFolder(stored) == fallback;
    Check1->setChecked(SettingBoolean(keys::SearchSubfolders));
    Check2->setChecked(SettingBoolean(keys::SelectAll));
    Check3->setChecked(true);
    Check4->setChecked(false);
    FirstActivation = true;
    AutoSearch = false;
    PlaylistSaved = false;
    EntryFiles.clear();
    m_editedName.clear();
}

void PlayList2::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // A desktop that activates no window still gets the first search.
    QTimer::singleShot(0, this, [this] {
        if (isLoaded() && isVisible() && FirstActivation)
            FirstActivationStep();
    });
}

void PlayList2::FirstActivationStep()
{
    FirstActivation = false;
    FillPlaylistNames();
    const QString asked = SearchInFolder;
    FolderTree->setPath(SearchInFolder);
    FolderTree_NodeClick();
    Loading = false;
    // The whole disk is searched only when the user chose it: not for a
    // folder that was not there, nor for a home folder that is the root.
    if (SearchInFolder != QLatin1String("/") || (m_folderChosen && asked == SearchInFolder))
        startButton_Click();
    if (isLoaded() && CurrentPlaylistID == 0)
        PlaylistName->setFocus();
}

void PlayList2::Form_Activate()
{
    const ui::WaitPointer hourglass;
    if (FirstActivation) {
        FirstActivationStep();
        if (!isLoaded())
            return;
    }
    ActiveForm = this;
    ApplyBalloonHelp(BalloonOCX, m_helpShown, [this] { SetupBalloonHelp(); });
}

void PlayList2::FillPlaylistNames()
{
    const int position =
        m_names.fill(playlistsByName(kindIsAudio() ? QStringLiteral("A") : QStringLiteral("V")), CurrentPlaylistID);
    PlaylistIDs = m_names.ids();
    PlaylistName->clear();
    PlaylistName->addItems(m_names.names());
    PlaylistName->addItem(QStringLiteral("(Add New Playlist)"));
    replaceButton->setEnabled(false);
    if (CurrentPlaylistID >= 1) {
        PlaylistName->setCurrentIndex(position);
        PlaylistName_Click();
    } else {
        PlaylistName->setCurrentIndex(-1);
        PlaylistName->setEditText(QString());
    }
}

void PlayList2::StartNewPlaylist()
{
    PlayList->clear();
    EntryFiles.clear();
    ShowEntryCount();
    CurrentPlaylistID = 0;
    m_editedName.clear();
    FillingNames = true;
    PlaylistName->setCurrentIndex(-1);
    PlaylistName->setEditText(QString());
    FillingNames = false;
    PlaylistName->setFocus();
    for (QPushButton *button : {replaceButton, deleteButton, clearButton, upButton, downButton})
        button->setEnabled(false);
}

void PlayList2::SetupBalloonHelp()
{
    const BalloonTip tips[] = {
        {FileName, "File Name",
         "Enter a file name (or a partial name) for searching.\r\nYou may enter the wildcard character (*), but "
         "do\r\nnot enter the file extension."},
        {FileType, "File Type", "Select the type of media file(s) for\r\nwhich the program should search"},
        {startButton, "Search", "Click here to start a search"},
        {stopButton, "Search", "Click here to stop a running search"},
        {FolderTree, "Search In", "Select the drive and folder you\r\nwish to search for new files."},
        {Check1, "Search Subfolders", "Check this option to search in all\r\nsubfolders of the selected folder"},
        {FileList, "Search Results",
         "Displays the results of a search.\r\nFiles can be copied from the search list to the playlist by\r\n(1) "
         "selecting a file(s) and clicking on the copy button,\r\n(2) selecting a file(s), right-clicking on the "
         "file(s), and\r\n      selecting the copy option in the pop-up window, or\r\n(3) dragging a single file to "
         "the playlist."},
        {Check2, "Select All Files", "Check this option to automatically\r\nselect all files found in a search"},
        {Picture2, "Search Status", "Displays the current action of a file search"},
        {PlaylistName, "Playlist Name", "Enter a unique name to\r\nidentify this playlist"},
        {PlayList, "Playlist File List",
         "Displays files selected for your playlist.  New files can be added\r\nto this list by either "
         "dragging/copying files from the search list, or\r\nby dragging files from the file manager (or a similar "
         "search display).\r\nFiles can be deleted from the playlist by\r\n(1) selecting a file(s) and clicking on "
         "the delete button or\r\n(2) selecting a file(s), right-clicking on the file(s), and selecting the\r\n      "
         "delete option in the pop-up window."},
        {upButton, "Up Arrow", "Click here to move a playlist\r\nfile further up in the list"},
        {downButton, "Down Arrow", "Click here to move a playlist\r\nfile further down in the list"},
        {Check3, "Prevent Duplicate Entries?",
         "Check this option to not allow a file to be added\r\nto the playlist more than once (note: "
         "selecting\r\nthis option may significantly increase the time\r\nrequired to add large numbers of files)"},
        {copyButton, "Add", "Click here to create shortcuts\r\nfrom your selected media files\r\nonto the playlist"},
        {deleteButton, "Delete", "Click here to remove a\r\nselected file shortcut(s)\r\nfrom the playlist"},
        {clearButton, "Clear", "Click here to remove all file\r\nshortcuts from the playlist"},
        {replaceButton, "Save", "Click here to permanently\r\nsave the playlist"},
        {Check4, "Sort Alphabetically?", "Check this option to keep the\r\nfiles in alphabetical order"},
    };
    AddTipTable(BalloonOCX, tips);
    BalloonOCX.AddTip(Count3.get(), QStringLiteral("Displays the number of files found in a search"), 1,
                      QStringLiteral("Files Found"), 1, 65535, 0);
}

void PlayList2::Form_KeyDown(int &KeyCode, int &Shift)
{
    switch (KeyCode) {
    case vk::Home: {
        const WorkAreaInfo area(this);
        Move(area.WorkAreaLeft() + (area.WorkAreaWidth() - Width()) / 2,
             area.WorkAreaTop() + area.WorkAreaHeight() - Height() - 30);
        break;
    }
    case vk::F1 + 1: setWindowStateCode(ui::state::Minimized); break;
    case vk::Insert: StartNewPlaylist(); break;
    case vk::Delete:
        // In the name boxes Delete edits the text and removes no entry.
        if (QWidget *focus = QApplication::focusWidget();
            focus == FileName || focus == PlaylistName || PlaylistName->isAncestorOf(focus))
            break;
        if (deleteButton->isEnabled()) {
            m_deleteRanAtKeyDown = QApplication::focusWidget() == PlayList;
            deleteButton_Click();
        }
        break;
    default: HandleFormKeyDown(this, KeyCode, Shift, false, true); break;
    }
}

void PlayList2::Form_QueryUnload(int &cancel, int)
{
    if (m_searching) {
        // The window closes once the running search has returned.
        stopButton_Click();
        m_closeAfterSearch = true;
        cancel = 1;
        return;
    }
    if (replaceButton->isEnabled()) {
        if (windowStateCode() == ui::state::Minimized)
            setWindowStateCode(ui::state::Normal);
        setFocus();
        MsgStyle = 35;
        MsgResponse = ShowFormMessage(this,
                                      QStringLiteral("Your playlist selections have changed.\r\nDo you wish to save "
                                                     "the changes?"),
                                      MsgStyle, QStringLiteral("Exit Playlist Selection"));
        if (MsgResponse == 2) {
            cancel = 1;
            UnloadCancelled = true;
            return;
        }
        // A save that does not happen keeps the window and the edits.
        if (MsgResponse == 6 && !replaceButton_Click()) {
            cancel = 1;
            UnloadCancelled = true;
            return;
        }
    }
    BalloonOCX.RemoveAllTips();
    m_helpShown = false;
    HandBack();
}

void PlayList2::HandBack()
{
    playlisteditor::HandBackState state;
    state.kind = kindIsAudio() ? QStringLiteral("A") : QStringLiteral("V");
    state.currentPlaylistId = CurrentPlaylistID;
    state.loadedPlaylistId = LoadedPlaylistID;
    state.playlistSaved = PlaylistSaved;
    state.audioPlayerOpen = AudioPlayerOpen;
    PlayerWindows &windows = Windows();
    if (const ui::Form *player = windows.SingleAudio().loadedForm())
        state.audioPlayerHeight = player->Height();
    state.videoPlaylistOpen = VideoPlaylistOpen;
    state.playlistsOfKind = !playlistsByName(state.kind).isEmpty();
    const bool audio = kindIsAudio();
    if (audio)
        state.soundDevice = DetectSoundDevices() != 0;
    const playlisteditor::HandBack out = playlisteditor::DecideHandBack(state);
    if (out.storeSettings) {
        SaveSetting(audio ? keys::AudioPlaylistSelected : keys::VideoPlaylistSelected,
                    QString::number(CurrentPlaylistID));
        SaveSetting(audio ? keys::LastAudioFolder : keys::LastVideoFolder, FolderTree->Path());
    }
    if (out.closePlayers) {
        CloseWindow(windows.PlayList1());
        CloseWindow(windows.SingleAudio());
        QCoreApplication::processEvents();
    }
    if (out.noSoundMessage)
        ShowNoSoundMessage();
    if (out.reopenAudio) {
        SingleAudioFace &player = windows.SingleAudio();
        if (out.reloadAudio) {
            player.SetLarge();
            player.GetNextItem();
        }
        LoadedPlaylistID = CurrentPlaylistID;
        if (ui::Form *window = player.form()) {
            window->Show();
            window->setWindowStateCode(ui::state::Normal);
            player.focusPauseButton();
        }
    }
    if (out.reopenVideo) {
        LoadedPlaylistID = CurrentPlaylistID;
        if (ui::Form *list = windows.PlayList1().form())
            list->Show();
    }
    if (out.openChooser) {
        if (Menu *menu = Menu::instance()) {
            if (audio)
                menu->mnuAudio_Click();
            else
                menu->mnuVideo_Click();
        }
    }
}

PlayList2Window::PlayList2Window() : OwnedWindowFace(QStringLiteral("PlayList2")) {}

} // namespace tessivo
