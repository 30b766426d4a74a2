#include "quorvane/AlbumWindows.h"

#include "common/MessageSink.h"
#include "common/SearchResultList.h"
#include "controls/ExplorerTreeView.h"
#include "platform/ui/Form.h"
#include "quorvane/FindFiles.h"

#include <QLineEdit>

QString WindowName(AlbumWindow id)
{
    switch (id) {
    case AlbumWindow::Thumbnails: return QStringLiteral("Thumbnails");
    case AlbumWindow::CommandBar: return QStringLiteral("CommandBar");
    case AlbumWindow::SingleImage: return QStringLiteral("SingleImage");
    case AlbumWindow::SingleVideo: return QStringLiteral("SingleVideo");
    case AlbumWindow::SingleAudio: return QStringLiteral("SingleAudio");
    case AlbumWindow::SlideshowController: return QStringLiteral("SlideshowController");
    case AlbumWindow::PrinterSetup: return QStringLiteral("PrinterSetup");
    case AlbumWindow::Target: return QStringLiteral("Target");
    case AlbumWindow::Magnifier: return QStringLiteral("Magnifier");
    case AlbumWindow::OptionsEntry: return QStringLiteral("OptionsEntry");
    case AlbumWindow::SelectionSort: return QStringLiteral("SelectionSort");
    case AlbumWindow::AlbumEdit: return QStringLiteral("AlbumEdit");
    case AlbumWindow::AlbumSelect: return QStringLiteral("AlbumSelect");
    case AlbumWindow::ChooseDirectory: return QStringLiteral("ChooseDirectory");
    case AlbumWindow::FindFiles: return QStringLiteral("FindFiles");
    case AlbumWindow::RenameFile: return QStringLiteral("RenameFile");
    case AlbumWindow::ChangeProperties: return QStringLiteral("ChangeProperties");
    case AlbumWindow::ChangeMP3: return QStringLiteral("ChangeMP3");
    case AlbumWindow::ReplaceVerify: return QStringLiteral("ReplaceVerify");
    case AlbumWindow::DeleteVerify: return QStringLiteral("DeleteVerify");
    case AlbumWindow::AgentHelp: return QStringLiteral("AgentHelp");
    }
    return QString();
}

AlbumWindows::AlbumWindows() = default;

AlbumWindows::~AlbumWindows()
{
    for (auto &[id, window] : m_windows)
        delete window.data();
}

void AlbumWindows::RegisterWindow(AlbumWindow id, Maker maker)
{
    m_makers[id] = std::move(maker);
}

bool AlbumWindows::IsRegistered(AlbumWindow id) const
{
    return m_makers.count(id) != 0;
}

ui::Form *AlbumWindows::Window(AlbumWindow id) const
{
    const auto it = m_windows.find(id);
    return it != m_windows.end() && it->second && it->second->isLoaded() ? it->second.data() : nullptr;
}

ui::Form *AlbumWindows::LoadWindow(AlbumWindow id)
{
    if (ui::Form *loaded = Window(id))
        return loaded;
    const auto maker = m_makers.find(id);
    if (maker == m_makers.end() || !maker->second) {
        NotThereYet(id);
        return nullptr;
    }
    // A window that unloaded starts afresh, as a newly loaded one does.
    QPointer<ui::Form> &slot = m_windows[id];
    if (slot)
        slot->deleteLater();
    slot = maker->second().release();
    if (!slot)
        return nullptr;
    slot->Load();
    return slot && slot->isLoaded() ? slot.data() : nullptr;
}

bool AlbumWindows::UnloadWindow(AlbumWindow id, int mode)
{
    ui::Form *form = Window(id);
    return !form || form->Unload(mode);
}

int AlbumWindows::ThumbnailTab() const
{
    return 1;
}

void AlbumWindows::SetThumbnailWheel(int, bool) {}

void AlbumWindows::FocusSelectedCell() {}

bool AlbumWindows::HelpButtonEnabled() const
{
    return m_helpButtonEnabled;
}

void AlbumWindows::SetHelpButtonEnabled(bool on)
{
    m_helpButtonEnabled = on;
}

void AlbumWindows::HelpButton_Click()
{
    NotThereYet(AlbumWindow::AgentHelp);
}

void AlbumWindows::optionsButton_Click()
{
    NotThereYet(AlbumWindow::OptionsEntry);
}

bool AlbumWindows::SpeechEngineAvailable() const
{
    return false;
}

void AlbumWindows::RefreshFolderTree(AlbumWindow id)
{
    // The search window's tree is marked: it is built again when it next
    // takes its folder (the window's next activation) or on F5, not under
    // the user's hands, and not while it walks to a folder. The folder
    // chooser's tree comes with its window.
    if (id != AlbumWindow::FindFiles)
        return;
    if (auto *search = qobject_cast<quorvane::FindFiles *>(Window(id)))
        search->FolderTree->SetUpdateFlag();
}

void AlbumWindows::ReleaseCdTitleLookup() {}

void AlbumWindows::LoadHelp() {}

namespace {
quorvane::FindFiles *loadedSearch(const AlbumWindows &windows)
{
    return qobject_cast<quorvane::FindFiles *>(windows.Window(AlbumWindow::FindFiles));
}
} // namespace

int AlbumWindows::FindFilesState() const
{
    const ui::Form *search = Window(AlbumWindow::FindFiles);
    return search ? search->windowStateCode() : ui::state::Normal;
}

void AlbumWindows::SetFindFilesState(int state)
{
    if (ui::Form *search = Window(AlbumWindow::FindFiles))
        search->setWindowStateCode(state);
}

void AlbumWindows::FindFilesPositionForm()
{
    LoadWindow(AlbumWindow::FindFiles);
    if (quorvane::FindFiles *search = loadedSearch(*this))
        search->PositionForm();
}

void AlbumWindows::ShowFindFiles()
{
    ui::Form *search = LoadWindow(AlbumWindow::FindFiles);
    if (!search)
        return;
    search->Show(false);
    search->activateWindow();
    // The focus goes back to the control that had it last.
    if (QWidget *last = search->focusWidget())
        last->setFocus();
    else if (auto *window = qobject_cast<quorvane::FindFiles *>(search))
        window->FileName->setFocus();
}

void AlbumWindows::UnloadFindFiles()
{
    UnloadWindow(AlbumWindow::FindFiles);
}

void AlbumWindows::ClearFindFilesList()
{
    if (quorvane::FindFiles *search = loadedSearch(*this))
        search->FileList->clear();
}

void AlbumWindows::NotThereYet(AlbumWindow id)
{
    ShowMessage(WindowName(id) + QStringLiteral(" is not there yet."));
}

namespace {
AlbumWindows *installed = nullptr;
} // namespace

AlbumWindows &Windows()
{
    // Never destroyed: it may outlive the application object.
    static AlbumWindows *defaults = new AlbumWindows;
    return installed ? *installed : *defaults;
}

void SetAlbumWindows(AlbumWindows *windows)
{
    installed = windows;
}
