// The playlist editor's search half: the search and its stop, the folder
// and file-type choices, and the found-file list with its gestures.
#include "common/FileSearch.h"
#include "common/FormUtilities.h"
#include "common/MsgBoxEnhanced.h"
#include "common/PathShortening.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pointers.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/PlayList2.h"
#include "tessivo/core/PlaylistEditorLogic.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <utility>

namespace tessivo {

namespace {

// Collects what the walk finds that is a regular file (a folder named
// "Live.mp3" is none), showing the running count and the folder entered.
class FoundFilesSink : public SearchSink {
public:
    FoundFilesSink(QStringList &found, ui::LabelControl *count, ui::PictureBox *status, QWidget *window)
        : m_found(found), m_count(count), m_status(status), m_window(window)
    {
    }
    void addMatches(const QStringList &paths) override
    {
        for (const QString &path : paths)
            if (QFileInfo(path).isFile())
                m_found << path;
        if (m_window)
            m_count->setCaption(QLocale(QLocale::English).toString(m_found.size()) + QLatin1Char(' '));
    }
    void showFolder(const QString &folder) override
    {
        if (!m_window || !m_status)
            return;
        m_status->surface().cls();
        m_status->surface().print(QLatin1Char(' ') + folder, false);
    }

private:
    QStringList &m_found;
    ui::LabelControl *m_count;
    QPointer<ui::PictureBox> m_status;
    QPointer<QWidget> m_window;
};

} // namespace

void PlayList2::startButton_Click()
{
    if (m_searching) {
        // A choice made during a search: the running one stops and the new
        // one starts when it has returned (the last choice wins).
        StopSearch = true;
        m_searchAgain = true;
        return;
    }
    const QPointer<PlayList2> alive(this);
    const ui::WaitPointer hourglass;
    FileList->clear();
    for (int i = 0; i < 3; ++i)
        FileList->addLine(QStringLiteral(" "));
    FileList->addLine(QString(26, QLatin1Char(' ')) + QStringLiteral("... Searching ..."));
    Count3->setCaption(QStringLiteral("0 "));
    FoundFiles.clear();
    // A pasted name loses what may not be typed; it never becomes a path.
    const QString name = playlisteditor::CleanSearchName(FileName->text());
    if (name != FileName->text())
        FileName->setText(name);
    StopSearch = false;
    stopButton->setEnabled(true);
    stopButton->setDefault(true);
    startButton->setDefault(false);
    stopButton->setFocus();
    startButton->setEnabled(false);
    const QString patterns = playlisteditor::PatternList(CurrentPlaylistType, FileType->currentIndex(), name);
    const QString folder = SearchInFolder == QLatin1String("/") ? SearchInFolder : SearchInFolder + QLatin1Char('/');
    m_searching = true;
    QStringList found;
    {
        FoundFilesSink sink(found, Count3.get(), Check1->isChecked() ? Picture2 : nullptr, this);
        SearchFiles(folder, patterns, Check1->isChecked(), sink);
    }
    if (!alive)
        return;
    m_searching = false;
    const bool limited = SearchLimitReached;
    if (m_closeAfterSearch) {
        Unload();
        return;
    }
    if (std::exchange(m_searchAgain, false)) {
        startButton->setEnabled(true);
        startButton_Click();
        return;
    }
    Picture2->surface().cls();
    Picture2->surface().print(QStringLiteral(" Loading file list"), false);
    FoundFiles = playlisteditor::SortFoundFiles(found);
    ListFoundFiles();
    if (FoundFiles.isEmpty()) {
        if (!AutoSearch)
            FileName->setFocus();
    } else {
        FileList->setCurrentRow(0);
        if (!AutoSearch)
            FileList->setFocus();
    }
    Picture2->surface().cls();
    if (AutoSearch)
        FolderTree->setFocus();
    copyButton->setEnabled(false);
    if (!FoundFiles.isEmpty())
        Check2_Click();
    startButton->setEnabled(true);
    startButton->setDefault(true);
    stopButton->setDefault(false);
    stopButton->setEnabled(false);
    qCInfo(lcSearch, "search done: %d files", int(FoundFiles.size()));
    if (limited)
        GlobalMsgBox().MsgBox(QStringLiteral("More than 32,767 files were found. Only the first 32,767 are listed."),
                              48, QStringLiteral("Playlist Editing"));
}

void PlayList2::ListFoundFiles()
{
    Count3->setCaption(QLocale(QLocale::English).toString(FoundFiles.size()) + QLatin1Char(' '));
    FileList->clear();
    if (!FoundFiles.isEmpty())
        FileList->setPaths(FoundFiles, int(twips::fromPixelsX(FileList->width()) - 300), 1);
}

void PlayList2::stopButton_Click()
{
    StopSearch = true;
    stopButton->setEnabled(false);
}

void PlayList2::FolderTree_NodeClick()
{
    QString path = FolderTree->Path();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty())
        return;
    SearchInFolder = path;
    dName->setCaption(ShortenPathForForm(this, SearchInFolder + QLatin1Char(' '), int(dName->width()), 3));
    if (Loading)
        return;
    AutoSearch = true;
    startButton_Click();
    AutoSearch = false;
}

void PlayList2::FileType_Click()
{
    if (Loading)
        return;
    AutoSearch = true;
    startButton_Click();
    AutoSearch = false;
}

void PlayList2::Check1_Click()
{
    SaveSetting(keys::SearchSubfolders, Check1->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void PlayList2::Check2_Click()
{
    SaveSetting(keys::SelectAll, Check2->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    if (Check2->isChecked())
        FileList->selectAll();
    else
        FileList->clearSelection();
    copyButton->setEnabled(Check2->isChecked() && !FoundFiles.isEmpty());
}

void PlayList2::RemoveFoundFile(int index)
{
    if (index < 0 || index >= FoundFiles.size())
        return;
    FoundFiles.removeAt(index);
}

void PlayList2::mnuDelete_Click()
{
    if (PopupSource != QLatin1String("F")) {
        deleteButton_Click();
        return;
    }
    QList<int> rows;
    for (const QModelIndex &index : FileList->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        RemoveFoundFile(row);
    ListFoundFiles();
    if (!FoundFiles.isEmpty())
        FileList->setCurrentRow(std::min(rows.last(), int(FoundFiles.size()) - 1));
}

void PlayList2::ShowFoundFilesMenu(const QPoint &at)
{
    const int row = FileList->indexAt(at).row();
    if (row >= 0 && row < FoundFiles.size()) {
        FileList->setCurrentRow(row);
        FileList->selectionModel()->select(FileList->model()->index(row, 0), QItemSelectionModel::Select);
    }
    mnuDelete->setEnabled(!FoundFiles.isEmpty() && FileList->currentRow() >= 0);
    mnuCopy->setEnabled(true);
    PopupSource = QStringLiteral("F");
    MenuFile->popup(FileList->viewport()->mapToGlobal(at));
}

bool PlayList2::eventFilter(QObject *watched, QEvent *event)
{
    if (!FileList || !PlayList)
        return ui::Form::eventFilter(watched, event);
    if (PlayListEvent(watched, event))
        return true;
    if (watched == FileList->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            ShowFoundFilesMenu(mouse->position().toPoint());
            return true;
        }
    } else if (watched == FileList && event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            PopupSource = QStringLiteral("F");
            mnuDelete_Click();
        }
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace tessivo
