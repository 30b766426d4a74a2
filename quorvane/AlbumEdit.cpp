#include "quorvane/AlbumEdit.h"

#include "common/BusyNotice.h"
#include "common/CopyMessage.h"
#include "common/DataFile.h"
#include "common/FileSearch.h"
#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/NumericText.h"
#include "common/PlaylistTables.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/core/FontMap.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/core/MediaModule.h"
#include "sharedwindows/FindFilesWindow.h"
#include "sharedwindows/SearchResultList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

constexpr int Exclamation = 48;
constexpr int YesNoCancelQuestion = 35;
constexpr int Yes = 6, Cancel = 2;

const QString SaveQuestion = QStringLiteral("Do you wish to save the changes to this album?");

// The search's matches, kept as they come, the count shown meanwhile.
class FoundSink : public SearchSink {
public:
    FoundSink(QStringList &found, ui::LabelControl &count) : m_found(found), m_count(count) {}
    void addMatches(const QStringList &paths) override { m_found += paths; }
    void showCount(int count) override { m_count.setCaption(GroupedDigits(count) + QStringLiteral(" files found")); }

private:
    QStringList &m_found;
    ui::LabelControl &m_count;
};

// The busy notice "Updating List" and the hourglass while it lives.
class UpdatingNotice {
public:
    UpdatingNotice()
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_notice.Show(false);
        m_notice.repaint();
    }
    ~UpdatingNotice()
    {
        m_notice.Unload();
        QGuiApplication::restoreOverrideCursor();
    }
    UpdatingNotice(const UpdatingNotice &) = delete;
    UpdatingNotice &operator=(const UpdatingNotice &) = delete;

private:
    CopyMessage m_notice;
};

void AddExtensions(QString &patterns, const QStringList &extensions)
{
    for (const QString &extension : extensions)
        patterns += QStringLiteral("*.") + extension + QLatin1Char(';');
}

} // namespace

AlbumEdit::AlbumEdit() : BalloonOCX(this)
{
    SetUpFixedWindow(this, QStringLiteral("AlbumEdit"), QStringLiteral(" Album Editor"), ui::border::FixedSingle,
                     DesignWidth, DesignHeight);
    setMdiChild(true);

    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    auto label = [&](int left, int top, int width, const QString &caption) {
        auto made = std::make_unique<ui::LabelControl>(this);
        made->setFont(font);
        made->setBackOpaque(false);
        made->setForeColor(RGB(0, 0, 0));
        made->move(left, top, width, 225);
        made->setCaption(caption);
        return made;
    };
    Label1 = label(120, 165, 1035, QStringLiteral("Album name:"));
    Label2 = label(120, 615, 2760, QStringLiteral("Look in:"));
    Label3 = label(120, 4365, 900, QStringLiteral("File type:"));
    Label4 = label(3000, 615, 2280, QStringLiteral("Files found:"));
    Label5 = label(6420, 615, 1860, QStringLiteral("Album files:"));
    FoundCount = label(3000, 5145, 2280, QStringLiteral("0 files found"));
    AlbumCount = label(6420, 5145, 1860, QStringLiteral("0 files in the album"));
    // Low on the gradient, where it is dark.
    for (ui::LabelControl *low : {Label3.get(), FoundCount.get(), AlbumCount.get()})
        low->setForeColor(RGB(255, 255, 255));

    AlbumName = new QComboBox(this);
    AlbumName->setObjectName(QStringLiteral("AlbumName"));
    AlbumName->setEditable(true);
    AlbumName->setInsertPolicy(QComboBox::NoInsert);
    AlbumName->setFont(font);
    PlaceControl(AlbumName, 1200, 120, 3975, 315);
    connect(AlbumName, &QComboBox::activated, this, &AlbumEdit::AlbumName_Click);
    // Only the user's typing changes the name; choosing an entry does not.
    connect(AlbumName->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_filling)
            return;
        m_name = text;
        MarkChanged();
    });

    PreventDuplicates = new QCheckBox(QStringLiteral("Prevent duplicate entries"), this);
    PreventDuplicates->setObjectName(QStringLiteral("PreventDuplicates"));
    PlaceControl(PreventDuplicates, 5400, 150, 2880, 255);
    connect(PreventDuplicates, &QCheckBox::clicked, this, &AlbumEdit::PreventDuplicates_Click);

    FolderTree = new ExplorerTreeView(this);
    FolderTree->setObjectName(QStringLiteral("FolderTree"));
    FolderTree->initNew();
    PlaceControl(FolderTree, 120, 855, 2760, 3390);

    FileType = new QComboBox(this);
    FileType->setObjectName(QStringLiteral("FileType"));
    FileType->setEditable(false);
    FileType->addItems({QStringLiteral("All Media Files"), QStringLiteral("Picture Files"),
                        QStringLiteral("Video Files"), QStringLiteral("Audio Files")});
    PlaceControl(FileType, 1035, 4320, 1845, 315);

    SearchSubfolders = new QCheckBox(QStringLiteral("Search subfolders"), this);
    SearchSubfolders->setObjectName(QStringLiteral("SearchSubfolders"));
    PlaceControl(SearchSubfolders, 120, 4770, 1815, 255);
    connect(SearchSubfolders, &QCheckBox::clicked, this, &AlbumEdit::SearchSubfolders_Click);
    TintControl(SearchSubfolders, QPalette::WindowText, RGB(255, 255, 255));

    auto button = [this](const char *name, const char *caption, int left, int top, int width) {
        QPushButton *made = AddButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), left, top, width);
        made->setAutoDefault(false);
        return made;
    };
    searchButton = button("searchButton", "&Search", 1995, 4710, 885);
    addButton = button("addButton", "&Add", 5400, 1500, 900);
    addAllButton = button("addAllButton", "Add A&ll", 5400, 1995, 900);
    removeButton = button("removeButton", "&Remove", 5400, 2490, 900);
    clearButton = button("clearButton", "C&lear", 5400, 2985, 900);
    replaceButton = button("replaceButton", "&Replace", 4140, 5490, 1275);
    saveButton = button("saveButton", "Save &New", 5535, 5490, 1275);
    exitButton = button("exitButton", "&Close", 7005, 5490, 1275);
    connect(searchButton, &QPushButton::clicked, this, &AlbumEdit::searchButton_Click);
    connect(addButton, &QPushButton::clicked, this, &AlbumEdit::addButton_Click);
    connect(addAllButton, &QPushButton::clicked, this, &AlbumEdit::addAllButton_Click);
    connect(removeButton, &QPushButton::clicked, this, &AlbumEdit::removeButton_Click);
    connect(clearButton, &QPushButton::clicked, this, &AlbumEdit::clearButton_Click);
    connect(replaceButton, &QPushButton::clicked, this, [this] { replaceButton_Click(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveButton_Click(); });
    connect(exitButton, &QPushButton::clicked, this, &AlbumEdit::exitButton_Click);

    for (SearchResultList **list : {&FoundList, &AlbumList}) {
        *list = new SearchResultList(this);
        (*list)->setSelectionMode(QAbstractItemView::ExtendedSelection);
        (*list)->setFont(font);
    }
    FoundList->setObjectName(QStringLiteral("FoundList"));
    AlbumList->setObjectName(QStringLiteral("AlbumList"));
    PlaceControl(FoundList, 3000, 855, 2280, 4230);
    PlaceControl(AlbumList, 6420, 855, 1860, 4230);
    FoundList->DblClick.connect([this] { addButton_Click(); });

    QWidget *order[] = {AlbumName,    PreventDuplicates, FolderTree,    FileType,     SearchSubfolders,
                        searchButton, FoundList,         addButton,     addAllButton, removeButton,
                        clearButton,  AlbumList,         replaceButton, saveButton,   exitButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

AlbumEdit::~AlbumEdit() = default;

void AlbumEdit::Form_Load()
{
    AlbumEditOpen = true;
    // Inside the main window's area the frame comes round the fixed inner size.
    if (QMdiSubWindow *sub = subWindow())
        sub->adjustSize();
    PaintDialog(this, {searchButton, addButton, addAllButton, removeButton, clearButton, replaceButton, saveButton,
                       exitButton});

    FileType->setCurrentIndex(0);
    SearchSubfolders->setChecked(FindFilesWindow::SubfoldersSetting());
    FolderTree->setPath(FindFilesWindow::DefaultFolderSetting());
    PositionForm();
    // A data file that cannot list the albums is reported; the editor
    // still makes a new album (whose save then says what failed).
    if (!FillAlbumNames(0))
        ReportDataFileMissingOrCorrupted();
    LoadAlbum(AlbumIDList.contains(CurrentAlbumID) ? CurrentAlbumID : 0);
}

void AlbumEdit::PositionForm()
{
    const QRectF main = Windows().MainWindowPlacement();
    if (main.isEmpty())
        return;
    const double side = std::max(0.0, (Width() - twips::fromPixelsX(width())) / 2);
    Move((main.width() - 4 * side - Width()) / 2, 0);
}

void AlbumEdit::Form_Activate()
{
    HelpForm = this;
    if (std::exchange(m_revealFolder, false)) {
        // Chosen while the window was hidden: the tree could not scroll to it then.
        if (FolderNode *selected = FolderTree->SelectedItem())
            FolderTree->TV()->scrollToItem(selected, QAbstractItemView::PositionAtCenter);
    }
    Windows().LoadHelp();
    BalloonOCX.FollowSetting(ShowPopupHelpFlag, m_balloonHelpShown, [this] { AddBalloonHelp(); });
}

void AlbumEdit::AddBalloonHelp()
{
    BalloonOCX.AddDialogTips({
        {AlbumName, "Click here to choose an album, or type the name of a new one", "Album Name"},
        {PreventDuplicates, "Click here to keep a file from being listed twice in the album", "Prevent Duplicates"},
        {FolderTree, "Click here to choose the folder to search", "Folder"},
        {FileType, "Click here to choose the kind of files to search for", "File Type"},
        {SearchSubfolders, "Click here to search the folders inside the chosen folder too", "Search Subfolders"},
        {searchButton, "Click here to start or stop the search", "Search"},
        {FoundList, "Click here to select files found by the search", "Files Found"},
        {addButton, "Click here to add the selected files to the album", "Add"},
        {addAllButton, "Click here to add all the files found to the album", "Add All"},
        {removeButton, "Click here to remove the selected files from the album", "Remove"},
        {clearButton, "Click here to remove every file from the album", "Clear"},
        {AlbumList, "Click here to select files of the album", "Album Files"},
        {replaceButton, "Click here to save the changes into the chosen album", "Replace"},
        {saveButton, "Click here to save the files as a new album under the name typed", "Save New"},
        {exitButton, "Click here to close the album editor", "Close"},
    });
}

bool AlbumEdit::FillAlbumNames(int id)
{
    const std::optional<QList<PlaylistChoice>> albums = tryPlaylistsByName(QStringLiteral("B"));
    m_filling = true;
    AlbumName->clear();
    AlbumIDList.clear();
    for (const PlaylistChoice &album : albums.value_or(QList<PlaylistChoice>())) {
        AlbumName->addItem(album.PlaylistName);
        AlbumIDList.append(album.PlaylistID);
    }
    m_filling = false;
    SelectAlbumName(id, m_name);
    return albums.has_value();
}

void AlbumEdit::SelectAlbumName(int id, const QString &text)
{
    m_filling = true;
    AlbumName->setCurrentIndex(id == 0 ? -1 : int(AlbumIDList.indexOf(id)));
    AlbumName->setEditText(text);
    m_filling = false;
}

void AlbumEdit::LoadAlbum(int id)
{
    QString name;
    bool prevent = false;
    QStringList files;
    if (id != 0) {
        const std::optional<PlaylistHeaderRow> header = readPlaylistHeader(id);
        const std::optional<QStringList> entries = tryPlaylistFiles(id);
        if (!header || !entries) {
            ReportDataFileMissingOrCorrupted();
            id = 0;
        } else {
            name = header->PlaylistName;
            prevent = header->PlaylistPreventDuplicates;
            files = *entries;
        }
    }
    m_albumId = id;
    CurrentAlbumID = id;
    m_name = name;
    SelectAlbumName(id, name);
    PreventDuplicates->setChecked(prevent);
    AlbumFiles = files;
    ShowAlbumFiles();
    replaceButton->setEnabled(id != 0);
    SetChanged(false);
}

void AlbumEdit::AlbumName_Click(int index)
{
    if (m_filling || index < 0 || index >= AlbumIDList.size())
        return;
    const int chosen = AlbumIDList[index];
    if (chosen == m_albumId && !m_changed) {
        LoadAlbum(chosen);
        return;
    }
    if (m_changed) {
        // The edited name and album hold until the question is answered.
        SelectAlbumName(m_albumId, m_name);
        const int answer = ShowMessage(SaveQuestion, YesNoCancelQuestion);
        if (answer == Cancel || (answer == Yes && !SaveChanges()))
            return;
    }
    LoadAlbum(chosen);
}

void AlbumEdit::PreventDuplicates_Click()
{
    if (PreventDuplicates->isChecked())
        DropRepeats();
    MarkChanged();
}

void AlbumEdit::SearchSubfolders_Click()
{
    SaveSetting(keys::SearchSubfolders,
                SearchSubfolders->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

QString AlbumEdit::SearchPatterns() const
{
    QString patterns;
    const int type = FileType->currentIndex();
    if (type == 0 || type == 1)
        AddExtensions(patterns, PictureExtensions);
    if (type == 0 || type == 2)
        AddExtensions(patterns, VideoExtensions);
    if (type == 0 || type == 3)
        AddExtensions(patterns, AudioExtensions);
    return patterns;
}

void AlbumEdit::searchButton_Click()
{
    if (m_searching) {
        StopSearch = true;
        return;
    }
    const QString folder = FolderTree->Path();
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir()) {
        ShowMessage(QStringLiteral("The selected folder is missing or invalid"), Exclamation);
        return;
    }
    m_searching = true;
    searchButton->setText(QStringLiteral("&Stop"));
    FoundFiles.clear();
    FoundList->clear();
    FoundCount->setCaption(QStringLiteral("0 files found"));
    QPointer<AlbumEdit> alive(this);
    QStringList found;
    FoundSink sink(found, *FoundCount);
    {
        ui::WaitPointer wait;
        SearchFiles(folder, SearchPatterns(), SearchSubfolders->isChecked(), sink);
    }
    if (!alive)
        return;
    std::stable_sort(found.begin(), found.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    FoundFiles = found;
    ShowFound();
    m_searching = false;
    searchButton->setText(QStringLiteral("&Search"));
}

QList<int> AlbumEdit::SelectedRows(const SearchResultList *list) const
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void AlbumEdit::addButton_Click()
{
    QStringList chosen;
    for (int row : SelectedRows(FoundList))
        if (row < FoundFiles.size())
            chosen.append(FoundFiles[row]);
    AddFiles(chosen);
}

void AlbumEdit::addAllButton_Click()
{
    if (FoundFiles.isEmpty())
        return;
    UpdatingNotice notice;
    AddFiles(FoundFiles);
}

void AlbumEdit::AddFiles(const QStringList &files)
{
    const bool prevent = PreventDuplicates->isChecked();
    QSet<QString> listed;
    if (prevent)
        listed = QSet<QString>(AlbumFiles.cbegin(), AlbumFiles.cend());
    bool added = false;
    for (const QString &file : files) {
        if (prevent && listed.contains(file))
            continue;
        if (AlbumFiles.size() >= MaxAlbumFiles) {
            ShowMessage(QStringLiteral("An album can hold at most 32,767 files."), Exclamation);
            break;
        }
        AlbumFiles.append(file);
        if (prevent)
            listed.insert(file);
        added = true;
    }
    if (!added)
        return;
    ShowAlbumFiles();
    MarkChanged();
}

void AlbumEdit::DropRepeats()
{
    UpdatingNotice notice;
    QSet<QString> seen;
    QStringList kept;
    for (const QString &file : std::as_const(AlbumFiles))
        if (!seen.contains(file)) {
            seen.insert(file);
            kept.append(file);
        }
    if (kept.size() == AlbumFiles.size())
        return;
    AlbumFiles = kept;
    ShowAlbumFiles();
}

void AlbumEdit::removeButton_Click()
{
    const QList<int> rows = SelectedRows(AlbumList);
    if (rows.isEmpty())
        return;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        if (*row < AlbumFiles.size())
            AlbumFiles.removeAt(*row);
    ShowAlbumFiles();
    MarkChanged();
}

void AlbumEdit::clearButton_Click()
{
    if (AlbumFiles.isEmpty())
        return;
    AlbumFiles.clear();
    ShowAlbumFiles();
    MarkChanged();
}

void AlbumEdit::ShowFound()
{
    FoundList->setPaths(FoundFiles, int(twips::fromPixelsX(FoundList->viewport()->width())) - 60, 0);
    FoundCount->setCaption(GroupedDigits(int(FoundFiles.size())) + QStringLiteral(" files found"));
}

void AlbumEdit::ShowAlbumFiles()
{
    AlbumList->setPaths(AlbumFiles, int(twips::fromPixelsX(AlbumList->viewport()->width())) - 60, 0);
    AlbumCount->setCaption(GroupedDigits(int(AlbumFiles.size())) + QStringLiteral(" files in the album"));
}

bool AlbumEdit::SaveAlbum(int id)
{
    const QString name = AlbumName->currentText();
    if (name.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Please enter a name for the album."), Exclamation);
        return false;
    }
    const std::optional<QList<PlaylistChoice>> albums = tryPlaylistsByName(QStringLiteral("B"));
    if (albums) {
        for (const PlaylistChoice &album : *albums)
            if (album.PlaylistName == name && album.PlaylistID != id) {
                ShowMessage(QStringLiteral("An album by that name already exists."), Exclamation);
                return false;
            }
    }
    const std::optional<int> key =
        albums ? saveAlbum(id, name, PreventDuplicates->isChecked(), AlbumFiles) : std::nullopt;
    if (!key) {
        qCWarning(lcDataFile) << "the album" << name << "was not saved";
        ShowMessage(QStringLiteral("The album could not be saved."), Exclamation);
        return false;
    }
    m_albumId = *key;
    CurrentAlbumID = *key;
    m_name = name;
    FillAlbumNames(*key);
    replaceButton->setEnabled(true);
    SetChanged(false);
    return true;
}

bool AlbumEdit::replaceButton_Click()
{
    return m_albumId != 0 && SaveAlbum(m_albumId);
}

bool AlbumEdit::saveButton_Click()
{
    return SaveAlbum(0);
}

bool AlbumEdit::SaveChanges()
{
    return m_albumId != 0 && replaceButton->isEnabled() ? replaceButton_Click() : saveButton_Click();
}

void AlbumEdit::exitButton_Click()
{
    Unload();
}

void AlbumEdit::MarkChanged()
{
    SetChanged(true);
}

void AlbumEdit::SetChanged(bool changed)
{
    m_changed = changed;
    exitButton->setText(changed ? QStringLiteral("&Cancel") : QStringLiteral("&Close"));
}

void AlbumEdit::Form_QueryUnload(int &cancel, int unloadMode)
{
    if (m_changed) {
        const int answer = ShowMessage(SaveQuestion, YesNoCancelQuestion);
        if (answer == Cancel || (answer == Yes && !SaveChanges())) {
            cancel = 1;
            UnloadCancelled = true;
            return;
        }
    }
    if (m_searching)
        StopSearch = true;
    m_ownerClosing = unloadMode == ui::unload::FormOwner || unloadMode == ui::unload::AppWindows;
    AlbumEditOpen = false;
    BalloonOCX.RemoveAllTips();
    m_balloonHelpShown = false;
}

void AlbumEdit::Form_Unload(int &)
{
    if (!ProgramClosing && !m_ownerClosing)
        Windows().albumButton_Click();
}

void AlbumEdit::Form_KeyDown(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, false, true);
}

} // namespace quorvane
