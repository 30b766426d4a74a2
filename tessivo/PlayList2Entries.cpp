// The playlist editor's playlist half: choosing and loading a playlist,
// adding found files and dropped files, sorting, moving, removing and
// clearing entries, the two options, the pop-up menu of the playlist, and
// saving.
#include "common/Beep.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/CopyMessage.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/PlayList2.h"
#include "tessivo/core/TessivoModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <optional>

namespace tessivo {

const QString PlayList2::FoundFilesType = QStringLiteral("application/x-tessivo-found-files");

namespace {

// "Updating Playlist" over the editor while it lives, when it is wanted.
class NoticeWhile {
public:
    NoticeWhile(ui::Form *editor, bool wanted)
    {
        if (!wanted)
            return;
        m_notice.emplace(editor);
        m_notice->Show(false);
        m_notice->repaint();
    }
    ~NoticeWhile()
    {
        if (m_notice)
            m_notice->Unload();
    }
    NoticeWhile(const NoticeWhile &) = delete;
    NoticeWhile &operator=(const NoticeWhile &) = delete;

private:
    std::optional<CopyMessage> m_notice;
};

QList<int> selectedRows(const QAbstractItemView *list)
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// What a drag of found files carries: this program's process, so that a
// drag from another one is not taken for ours.
QByteArray foundFilesPayload()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}

} // namespace

QString PlayList2::kind() const
{
    return kindIsAudio() ? QStringLiteral("A") : QStringLiteral("V");
}

void PlayList2::ShowEntryCount()
{
    Label12->setCaption(EntryCountText(EntryFiles.size()));
}

void PlayList2::RefillPlayList()
{
    PlayList->setPaths(EntryFiles.paths(), int(twips::fromPixelsX(PlayList->width()) - 300), 1);
    ShowEntryCount();
}

void PlayList2::ReportFull()
{
    MsgStyle = 48;
    MsgResponse = ShowFormMessage(this, QStringLiteral("A playlist can hold at most 32,767 files."), MsgStyle,
                                  QStringLiteral("Playlist Editing"));
}

void PlayList2::SetCheckQuietly(QCheckBox *box, bool ticked, void (PlayList2::*click)())
{
    // Set from code, a box runs its click handling as a user's click does.
    if (box->isChecked() == ticked)
        return;
    box->setChecked(ticked);
    (this->*click)();
}

// ---- Choosing and loading.

void PlayList2::PlaylistName_Click()
{
    if (FillingNames)
        return;
    const int chosen = PlaylistName->currentIndex();
    if (chosen < 0)
        return;
    // The chosen playlist by its key (none for "(Add New Playlist)"), since
    // a save refills the names and moves the rows.
    const std::optional<int> chosenId = m_names.idAt(chosen);
    if (replaceButton->isEnabled()) {
        MsgStyle = 36;
        MsgResponse = ShowFormMessage(this,
                                      QStringLiteral(
                                          "Your playlist selections have changed.\r\nDo you wish to save the changes?"),
                                      MsgStyle, QStringLiteral("Playlist Editing"));
        // Yes saves the edited playlist under its own name and key, as they
        // stood before the choice. When that save does not happen, the choice
        // is undone and the edits stay.
        if (MsgResponse == 6 && !SavePlaylist(m_editedName, CurrentPlaylistID)) {
            FillingNames = true;
            PlaylistName->setCurrentIndex(int(m_names.ids().indexOf(CurrentPlaylistID)));
            PlaylistName->setEditText(m_editedName);
            FillingNames = false;
            return;
        }
    }
    if (!chosenId) {
        StartNewPlaylist();
    } else {
        FillingNames = true;
        PlaylistName->setCurrentIndex(int(m_names.ids().indexOf(*chosenId)));
        FillingNames = false;
        CurrentPlaylistID = *chosenId;
        LoadPlaylist();
    }
    PlayList->setCurrentRow(-1);
    for (QPushButton *button : {upButton, downButton, deleteButton, replaceButton})
        button->setEnabled(false);
}

void PlayList2::LoadPlaylist()
{
    SaveSetting(keys::PlaylistSelected, QString::number(CurrentPlaylistID));
    EntryFiles.clear();
    PlayList->clear();
    ShowEntryCount();
    m_editedName = PlaylistName->currentText();
    if (CurrentPlaylistID <= 0)
        return;
    if (const std::optional<PlaylistHeaderRow> header = readPlaylistHeader(CurrentPlaylistID)) {
        m_editedName = header->PlaylistName;
        SetCheckQuietly(Check3, header->PlaylistPreventDuplicates, &PlayList2::Check3_Click);
        SetCheckQuietly(Check4, header->PlaylistSortAlphabetically, &PlayList2::Check4_Click);
    }
    clearButton->setEnabled(true);
    // The rows in their play order, each with its tick; rows without a path
    // are left out.
    const bool leftOver = EntryFiles.load(playlistEntries(CurrentPlaylistID));
    RefillPlayList();
    if (leftOver)
        ReportFull();
}

// ---- Adding.

void PlayList2::copyButton_Click()
{
    const QList<int> rows = selectedRows(FileList);
    const ui::WaitPointer hourglass;
    const NoticeWhile notice(this, rows.size() > (Check3->isChecked() ? 750 : 2000));
    EntriesAdded = false;
    m_full = false;
    for (int row : rows) {
        AddFoundFile(row);
        if (m_full)
            break;
    }
    if (EntriesAdded)
        FinishAdding();
    if (m_full)
        ReportFull();
}

void PlayList2::FileList_DblClick()
{
    EntriesAdded = false;
    m_full = false;
    AddFoundFile(FileList->currentRow());
    if (EntriesAdded)
        FinishAdding();
    if (m_full)
        ReportFull();
}

void PlayList2::mnuCopy_Click()
{
    if (copyButton->isEnabled())
        copyButton_Click();
}

void PlayList2::AddFoundFile(int index)
{
    if (index < 0 || index >= FoundFiles.size())
        return;
    const QString &path = FoundFiles[index];
    if (Check3->isChecked() && EntryFiles.isDuplicate(path))
        return;
    if (!EntryFiles.append(path)) {
        m_full = true;
        return;
    }
    if (!Check2->isChecked())
        FileList->selectionModel()->select(FileList->model()->index(index, 0), QItemSelectionModel::Deselect);
    EntriesAdded = true;
    // The lines join the list together when the adding is finished; with
    // sorting on, the list is refilled then.
    if (!Check4->isChecked())
        m_pendingLines << path;
}

void PlayList2::ShowAddedEntries()
{
    if (!m_pendingLines.isEmpty()) {
        PlayList->addPaths(std::exchange(m_pendingLines, {}), int(twips::fromPixelsX(PlayList->width()) - 300), 1);
        ShowEntryCount();
    }
    if (Check4->isChecked()) {
        SortEntries();
        RefillPlayList();
    }
    clearButton->setEnabled(true);
    replaceButton->setEnabled(true);
    UpdateMoveButtons();
}

void PlayList2::FinishAdding()
{
    ShowAddedEntries();
    if (!Check2->isChecked())
        copyButton->setEnabled(false);
}

void PlayList2::DropOnPlayList(const QMimeData *data)
{
    if (!data)
        return;
    if (data->hasFormat(FoundFilesType)) {
        if (data->data(FoundFilesType) == foundFilesPayload())
            copyButton_Click();
        return;
    }
    if (!data->hasUrls())
        return;
    const QString wanted = kind();
    bool added = false;
    bool full = false;
    for (const QUrl &url : data->urls()) {
        // Local regular files only: no folder, device or pipe, no address
        // elsewhere.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        if (QString(MediaKind(path)) != wanted || FileExtension(path) == QLatin1String("cda"))
            continue;
        if (Check3->isChecked() && EntryFiles.isDuplicate(path))
            continue;
        if (!EntryFiles.append(path)) {
            full = true;
            break;
        }
        added = true;
        if (!Check4->isChecked())
            m_pendingLines << path;
    }
    // Every accepted file, then one sort: the order a sort after each file
    // gives.
    if (added)
        ShowAddedEntries();
    if (full)
        ReportFull();
}

// ---- Order.

void PlayList2::SortEntries()
{
    EntryFiles.sort();
}

void PlayList2::UpdateMoveButtons()
{
    upButton->setEnabled(false);
    downButton->setEnabled(false);
    if (Check4->isChecked() || EntryFiles.size() < 2)
        return;
    const int row = PlayList->currentRow();
    upButton->setEnabled(row >= 1);
    downButton->setEnabled(row >= 0 && row < EntryFiles.size() - 1);
}

void PlayList2::PlayList_Click()
{
    UpdateMoveButtons();
    if (EntryFiles.size() >= 1)
        deleteButton->setEnabled(true);
}

void PlayList2::upButton_Click()
{
    const int row = PlayList->currentRow();
    if (!EntryFiles.swap(row, row - 1))
        return;
    MoveDone(upButton, downButton, row - 1);
}

void PlayList2::downButton_Click()
{
    const int row = PlayList->currentRow();
    if (!EntryFiles.swap(row, row + 1))
        return;
    MoveDone(downButton, upButton, row + 1);
}

void PlayList2::MoveDone(QPushButton *same, QPushButton *other, int row)
{
    RefillPlayList();
    replaceButton->setEnabled(true);
    // Only the moved row is current and selected.
    PlayList->clearSelection();
    PlayList->setCurrentRow(row);
    PlayList->selectionModel()->select(PlayList->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    PlayList_Click();
    (same->isEnabled() ? same : other)->setFocus();
}

// ---- Removing.

void PlayList2::RemoveEntry(int index)
{
    EntryFiles.remove(index);
}

void PlayList2::deleteButton_Click()
{
    if (EntryFiles.isEmpty())
        return;
    MsgStyle = 36;
    MsgResponse = ShowFormMessage(this, QStringLiteral("Are you sure you wish to delete the selected entry/entries?"),
                                  MsgStyle, QStringLiteral("Delete Playlist File"));
    if (MsgResponse != 6)
        return;
    replaceButton->setEnabled(true);
    const QList<int> rows = selectedRows(PlayList);
    if (!rows.isEmpty()) {
        EntryFiles.removeAll(rows);
        RefillPlayList();
    }
    if (EntryFiles.isEmpty()) {
        deleteButton->setEnabled(false);
        clearButton->setEnabled(false);
    } else if (!rows.isEmpty()) {
        PlayList->setCurrentRow(std::min(rows.first(), EntryFiles.size() - 1));
    } else {
        PlayList->setCurrentRow(-1);
    }
    UpdateMoveButtons();
}

void PlayList2::clearButton_Click()
{
    if (EntryFiles.isEmpty())
        return;
    MsgStyle = 292;
    MsgResponse = ShowFormMessage(this, QStringLiteral("Are you sure you wish to remove all entries?"), MsgStyle,
                                  QStringLiteral("Delete All Playlist Files"));
    if (MsgResponse != 6)
        return;
    replaceButton->setEnabled(true);
    EntryFiles.clear();
    PlayList->clear();
    ShowEntryCount();
    deleteButton->setEnabled(false);
    clearButton->setEnabled(false);
    UpdateMoveButtons();
}

// ---- The options.

void PlayList2::Check3_Click()
{
    replaceButton->setEnabled(true);
    if (!Check3->isChecked()) {
        if (FileList->count() == 0 && !Loading) {
            AutoSearch = true;
            startButton_Click();
            AutoSearch = false;
        }
        return;
    }
    if (Loading || EntryFiles.size() < 2)
        return;
    const ui::WaitPointer hourglass;
    const NoticeWhile notice(this, EntryFiles.size() > 1000);
    const QList<int> later = EntryFiles.laterDuplicates();
    if (later.isEmpty())
        return;
    EntryFiles.removeAll(later);
    RefillPlayList();
    PlayList->setCurrentRow(-1);
}

void PlayList2::Check4_Click()
{
    replaceButton->setEnabled(true);
    UpdateMoveButtons();
    if (Check4->isChecked() && !EntryFiles.isEmpty()) {
        SortEntries();
        RefillPlayList();
    }
    if (!Check4->isChecked() && !EntryFiles.isEmpty() && !PlayList->selectionModel()->hasSelection()) {
        PlayList->setCurrentRow(0);
        PlayList->setFocus();
    }
}

// ---- The pop-up menu and the list's own events.

void PlayList2::ShowPlaylistMenu(const QPoint &at)
{
    PlayList->clearSelection();
    const int row = PlayList->indexAt(at).row();
    PlayList->setCurrentRow(row);
    if (PlayList->currentRow() < 0 || EntryFiles.isEmpty())
        return;
    mnuDelete->setEnabled(true);
    mnuCopy->setEnabled(false);
    PopupSource = QStringLiteral("P");
    MenuFile->popup(PlayList->viewport()->mapToGlobal(at));
}

bool PlayList2::PlayListEvent(QObject *watched, QEvent *event)
{
    if (watched == PlayList->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
                ShowPlaylistMenu(static_cast<QMouseEvent *>(event)->position().toPoint());
                return true;
            }
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Copy only, and only what the playlist can take.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            const QMimeData *data = drag->mimeData();
            if (data && (data->hasUrls() || data->hasFormat(FoundFilesType))
                && (drag->possibleActions() & Qt::CopyAction)) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            DropOnPlayList(drop->mimeData());
            return true;
        }
        default: return false;
        }
    }
    if (watched == PlayList && event->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The window's Delete has removed the selected entries at key-down
        // already: the release does not ask a second time.
        if (!std::exchange(m_deleteRanAtKeyDown, false)) {
            PopupSource = QStringLiteral("P");
            mnuDelete_Click();
        }
        return false;
    }
    if ((watched == PlaylistName || watched == PlaylistName->lineEdit()) && event->type() == QEvent::KeyPress) {
        // Quotes are not typed into a name (pasted ones stay).
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text == QLatin1String("\"") || text == QLatin1String("'")) {
            Beep();
            return true;
        }
    }
    return false;
}

// ---- Saving.

bool PlayList2::replaceButton_Click()
{
    return SavePlaylist(PlaylistName->currentText(), CurrentPlaylistID);
}

bool PlayList2::SavePlaylist(const QString &name, int playlistId)
{
    if (name.trimmed().isEmpty()) {
        MsgStyle = 0;
        MsgResponse = ShowFormMessage(this, QStringLiteral("A playlist name must be entered."), MsgStyle,
                                      QStringLiteral("Playlist Editing"));
        PlaylistName->setFocus();
        return false;
    }
    if (EntryFiles.isEmpty()) {
        MsgStyle = 36;
        MsgResponse = ShowFormMessage(this,
                                      QStringLiteral("Warning: No files have been added to your playlist.\r\nDo you "
                                                     "wish to save the list anyway?"),
                                      MsgStyle, QStringLiteral("Playlist Editing"));
        if (MsgResponse == 7)
            return false;
    }
    PlaylistHeaderRow header;
    header.PlaylistID = playlistId;
    header.PlaylistName = name;
    header.PlaylistType = kind();
    header.PlaylistPreventDuplicates = Check3->isChecked();
    header.PlaylistSortAlphabetically = Check4->isChecked();
    std::optional<int> key;
    {
        const ui::WaitPointer hourglass;
        key = savePlaylist(header, EntryFiles.rows());
    }
    if (!key) {
        // Nothing was written: the edits stay, and so does Save.
        MsgStyle = 48;
        MsgResponse = ShowFormMessage(this, QStringLiteral("The playlist could not be saved."), MsgStyle,
                                      QStringLiteral("Playlist Editing"));
        return false;
    }
    CurrentPlaylistID = *key;
    SaveSetting(keys::PlaylistSelected, QString::number(*key));
    PlaylistSaved = true;
    m_editedName = name;
    FillingNames = true;
    FillPlaylistNames();
    FillingNames = false;
    replaceButton->setEnabled(false);
    return true;
}

} // namespace tessivo
