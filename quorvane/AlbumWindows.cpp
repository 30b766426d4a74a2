#include "quorvane/AlbumWindows.h"

#include "common/AssociationMaintenance.h"
#include "common/FileSearch.h"
#include "common/MessageSink.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/ExplorerTreeView.h"
#include "controls/NewImage.h"
#include "controls/ThumbnailScroll.h"
#include "controls/hTooltip.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/speech/SpeechEngine.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AgentModule.h"
#include "quorvane/AlbumSelect.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/ChangeMP3.h"
#include "quorvane/ChangeProperties.h"
#include "quorvane/ChooseDirectory.h"
#include "quorvane/CommandBar.h"
#include "quorvane/FindFiles.h"
#include "quorvane/MainForm.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/SingleImage.h"
#include "quorvane/SingleVideo.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "sharedwindows/SearchResultList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace quorvane {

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

AlbumWindows::~AlbumWindows() = default;

void AlbumWindows::RegisterWindow(AlbumWindow id, Maker maker)
{
    m_windows.Register(id, std::move(maker));
}

bool AlbumWindows::IsRegistered(AlbumWindow id) const
{
    return m_windows.IsRegistered(id);
}

ui::Form *AlbumWindows::Window(AlbumWindow id) const
{
    return m_windows.Window(id);
}

ui::Form *AlbumWindows::LoadWindow(AlbumWindow id)
{
    const bool loaded = Window(id) != nullptr;
    ui::Form *window = m_windows.Load(id, [](AlbumWindow which) { NotThereYet(which); });
    if (window && !loaded)
        qCInfo(lcWindows, "loaded %s", qPrintable(WindowName(id)));
    return window;
}

bool AlbumWindows::UnloadWindow(AlbumWindow id, int mode)
{
    return m_windows.Unload(id, mode);
}

Thumbnails *AlbumWindows::ThumbnailsWindow() const
{
    return qobject_cast<Thumbnails *>(Window(AlbumWindow::Thumbnails));
}

CommandBar *AlbumWindows::CommandBarWindow() const
{
    return qobject_cast<CommandBar *>(Window(AlbumWindow::CommandBar));
}

int AlbumWindows::ThumbnailTab() const
{
    const Thumbnails *thumbnails = ThumbnailsWindow();
    return thumbnails ? thumbnails->CurrentTab() : 1;
}

void AlbumWindows::SetThumbnailWheel(int tab, bool on)
{
    Thumbnails *thumbnails = ThumbnailsWindow();
    if (thumbnails && tab >= 1 && tab <= 3)
        thumbnails->VScroll[tab]->setMouseWheel(on);
}

bool AlbumWindows::ThumbnailWheel(int tab) const
{
    const Thumbnails *thumbnails = ThumbnailsWindow();
    return thumbnails && tab >= 1 && tab <= 3 && thumbnails->VScroll[tab]->MouseWheel();
}

void AlbumWindows::FocusSelectedCell()
{
    Thumbnails *thumbnails = ThumbnailsWindow();
    if (!thumbnails)
        return;
    // A cell outside the page does not exist: nothing takes the focus.
    auto focus = [](const auto &cells, int index) {
        if (index >= 0 && index < int(cells.size()))
            cells[index]->setFocus();
    };
    switch (thumbnails->CurrentTab()) {
    case 1: focus(thumbnails->ThumbImage, SelectedPicture - PageFirstPicture); break;
    case 2: focus(thumbnails->VideoIcon, SelectedVideo - PageFirstVideo); break;
    case 3: focus(thumbnails->AudioIcon, SelectedAudio - PageFirstAudio); break;
    default: break;
    }
}

void AlbumWindows::ChangeDirectory()
{
    if (Thumbnails *thumbnails = ThumbnailsWindow())
        thumbnails->ChangeDirectory();
}

void AlbumWindows::LoadHelp()
{
    if (Thumbnails *thumbnails = ThumbnailsWindow())
        thumbnails->LoadHelp();
}

namespace {

// The outer size of a loaded window, else the client size it is made with.
QSize SizeOf(const ui::Form *window, int designWidth, int designHeight)
{
    if (!window)
        return QSize(designWidth, designHeight);
    return QSize(twips::roundHalfEven(window->Width()), twips::roundHalfEven(window->Height()));
}

} // namespace

void AlbumWindows::LoadAlbumSelect()
{
    LoadWindow(AlbumWindow::AlbumSelect);
}

QSize AlbumWindows::AlbumSelectSize()
{
    return SizeOf(Window(AlbumWindow::AlbumSelect), AlbumSelect::DesignWidth, AlbumSelect::DesignHeight);
}

void AlbumWindows::PlaceAlbumSelect(int left, int top)
{
    if (auto *chooser = qobject_cast<PopupDialog *>(Window(AlbumWindow::AlbumSelect)))
        chooser->PlaceInMainArea(left, top);
}

void AlbumWindows::ShowAlbumSelect()
{
    if (auto *chooser = qobject_cast<PopupDialog *>(Window(AlbumWindow::AlbumSelect)))
        chooser->ShowActive();
}

void AlbumWindows::UnloadAlbumSelect()
{
    UnloadWindow(AlbumWindow::AlbumSelect);
}

void AlbumWindows::ShowAlbumEditor(bool newAlbum)
{
    ui::Form *editor = LoadWindow(AlbumWindow::AlbumEdit);
    if (!editor)
        return;
    if (newAlbum) {
        if (auto *replace = editor->findChild<QWidget *>(QStringLiteral("replaceButton")))
            replace->setEnabled(false);
        if (auto *name = editor->findChild<QComboBox *>(QStringLiteral("AlbumName"))) {
            name->setCurrentIndex(-1);
            name->setEditText(QString());
        } else if (auto *text = editor->findChild<QLineEdit *>(QStringLiteral("AlbumName"))) {
            text->clear();
        }
    }
    editor->Show();
}

QSize AlbumWindows::PropertiesSize()
{
    return SizeOf(Window(AlbumWindow::ChangeProperties), ChangeProperties::DesignWidth, ChangeProperties::DesignHeight);
}

void AlbumWindows::ShowProperties(const QString &fileName, int left, int top)
{
    auto *dialog = qobject_cast<ChangeProperties *>(LoadWindow(AlbumWindow::ChangeProperties));
    if (!dialog)
        return;
    dialog->FileName = fileName;
    dialog->PlaceInMainArea(left, top);
    if (!dialog->GetData()) {
        UnloadWindow(AlbumWindow::ChangeProperties);
        return;
    }
    dialog->ShowActive();
}

QSize AlbumWindows::Mp3TagSize()
{
    return SizeOf(Window(AlbumWindow::ChangeMP3), ChangeMP3::DesignWidth, ChangeMP3::DesignHeight);
}

void AlbumWindows::ShowMp3Tag(const QString &fileName, int left, int top)
{
    auto *dialog = qobject_cast<ChangeMP3 *>(LoadWindow(AlbumWindow::ChangeMP3));
    if (!dialog)
        return;
    dialog->FileName = fileName;
    dialog->PlaceInMainArea(left, top);
    dialog->ShowActive();
}

void AlbumWindows::UnloadMp3Tag()
{
    UnloadWindow(AlbumWindow::ChangeMP3);
}

void AlbumWindows::SetCellTip(int tab, int cell, const QString &text)
{
    Thumbnails *thumbnails = ThumbnailsWindow();
    if (!thumbnails || !thumbnails->TTHelpText || cell < 0)
        return;
    QWidget *target = nullptr;
    auto pick = [&](const auto &cells) {
        if (std::size_t(cell) < cells.size())
            target = cells[std::size_t(cell)];
    };
    switch (tab) {
    case 1: pick(thumbnails->ThumbImage); break;
    case 2: pick(thumbnails->VideoIcon); break;
    case 3: pick(thumbnails->AudioIcon); break;
    default: break;
    }
    if (!target)
        return;
    thumbnails->TTHelpText->RemoveTool(target);
    if (!text.isNull())
        thumbnails->TTHelpText->AddTool(target, text, false);
}

void AlbumWindows::SetDisplayWindowTip(int tab, const QString &text)
{
    static constexpr AlbumWindow displays[] = {AlbumWindow::SingleImage, AlbumWindow::SingleVideo,
                                               AlbumWindow::SingleAudio};
    if (tab < 1 || tab > 3)
        return;
    auto *display = dynamic_cast<FileDataTipWindow *>(Window(displays[tab - 1]));
    hTooltip *tips = display ? display->FileDataTipObject() : nullptr;
    QWidget *label = display ? display->FileDataTipLabel() : nullptr;
    if (!tips || !label)
        return;
    tips->RemoveTool(label);
    if (!text.isNull())
        tips->AddTool(label, text, false);
}

void WaitWhileVisible(AlbumWindow id)
{
    for (;;) {
        ui::Form *window = Windows().Window(id);
        if (!window || !window->isVisible())
            return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void AlbumWindows::ChooseDirectoryDisplay(const QString &folder, const QString &mode)
{
    if (auto *chooser = qobject_cast<ChooseDirectory *>(LoadWindow(AlbumWindow::ChooseDirectory)))
        chooser->Display(folder, mode);
}

void AlbumWindows::albumButton_Click()
{
    if (CommandBar *bar = CommandBarWindow())
        bar->albumButton_Click();
}

void AlbumWindows::AgentWait(int seconds)
{
    quorvane::AgentWait(seconds);
}

void AlbumWindows::SetDirectoryCaptions(const QString &label, const QString &name)
{
    if (CommandBar *bar = CommandBarWindow())
        bar->SetDirectoryCaptions(label, name);
}

void AlbumWindows::ArrangeCommandBar(const thumbnails::CommandBarLayout &layout)
{
    if (CommandBar *bar = CommandBarWindow())
        bar->Arrange(layout);
}

void AlbumWindows::ShowFolder(const QString &folder)
{
    if (CommandBar *bar = CommandBarWindow())
        bar->ShowFolder(folder);
}

void AlbumWindows::ApplyAssociations()
{
    ::ApplyAssociations();
}

void AlbumWindows::LoadVideo()
{
    if (auto *video = qobject_cast<quorvane::SingleVideo *>(Window(AlbumWindow::SingleVideo)))
        video->LoadVideo();
}

void AlbumWindows::SuspendThumbnailWheel()
{
    quorvane::SuspendThumbnailWheel();
}

void AlbumWindows::ResumeThumbnailWheel()
{
    quorvane::ResumeThumbnailWheel();
}

QRectF AlbumWindows::MainWindowPlacement() const
{
    const MainForm *main = MainWindow();
    if (!main || !main->isLoaded())
        return {};
    return {main->Left(), main->Top(), main->Width(), main->Height()};
}

void AlbumWindows::UnloadMainWindow()
{
    if (MainForm *main = MainWindow())
        main->Unload();
}

bool AlbumWindows::HelpButtonEnabled() const
{
    const CommandBar *bar = CommandBarWindow();
    return bar ? bar->HelpButton->isEnabled() : m_helpButtonEnabled;
}

void AlbumWindows::SetHelpButtonEnabled(bool on)
{
    m_helpButtonEnabled = on;
    if (CommandBar *bar = CommandBarWindow())
        bar->HelpButton->setEnabled(on);
}

void AlbumWindows::HelpButton_Click()
{
    if (CommandBar *bar = CommandBarWindow())
        bar->HelpButton_Click();
}

void AlbumWindows::optionsButton_Click()
{
    if (CommandBar *bar = CommandBarWindow())
        bar->optionsButton_Click();
    else
        NotThereYet(AlbumWindow::OptionsEntry);
}

bool AlbumWindows::CommandButtonEnabled(const QString &button) const
{
    if (button == QLatin1String("HelpButton"))
        return HelpButtonEnabled();
    const ui::Form *bar = Window(AlbumWindow::CommandBar);
    const QWidget *control = bar ? bar->findChild<QWidget *>(button) : nullptr;
    return !control || control->isEnabled();
}

void AlbumWindows::DirectoryButton_Click()
{
    if (CommandBar *bar = CommandBarWindow())
        bar->DirectoryButton_Click();
}

void AlbumWindows::searchButton_Click()
{
    if (CommandBar *bar = CommandBarWindow())
        bar->searchButton_Click();
    else
        ShowSearchWindow();
}

void AlbumWindows::StartAgentTour(QWidget *target)
{
    quorvane::StartAgentTour(target);
}

bool AlbumWindows::SpeechEngineAvailable() const
{
    return speech::SpeechEngineAvailable();
}

void AlbumWindows::RefreshFolderTree(AlbumWindow id)
{
    // The search window's tree is marked: it is built again when it next
    // takes its folder (the window's next activation) or on F5, not under
    // the user's hands, and not while it walks to a folder. The folder
    // chooser, in which the user is picking a folder now, shows the change
    // at once in the branch it happened in; the rest of the tree, the
    // selection and the rows under the user's pointer stay where they are.
    if (id == AlbumWindow::ChooseDirectory) {
        if (auto *chooser = qobject_cast<ChooseDirectory *>(Window(id)))
            chooser->FolderTree->RefreshShownFolders();
        return;
    }
    if (id != AlbumWindow::FindFiles)
        return;
    if (auto *search = qobject_cast<quorvane::FindFiles *>(Window(id)))
        search->FolderTree->SetUpdateFlag();
}

void AlbumWindows::ReleaseCdTitleLookup() {}

namespace {
quorvane::FindFiles *loadedSearch(const AlbumWindows &windows)
{
    return qobject_cast<quorvane::FindFiles *>(windows.Window(AlbumWindow::FindFiles));
}
} // namespace

void AlbumWindows::SetPictureWorkArea(int height, int width)
{
    if (auto *picture = qobject_cast<quorvane::SingleImage *>(Window(AlbumWindow::SingleImage))) {
        picture->WorkHeight = height;
        picture->WorkWidth = width;
    }
}

void AlbumWindows::RefitGifPicture()
{
    auto *picture = qobject_cast<quorvane::SingleImage *>(Window(AlbumWindow::SingleImage));
    if (!picture || !picture->FileName.toLower().endsWith(QLatin1String(".gif")))
        return;
    if (picture->Picture1)
        picture->Picture1->move(picture->Picture1->left(), picture->Picture1->top(), picture->PictureWidth,
                                picture->PictureHeight);
    picture->SetFormSize();
}

void AlbumWindows::RefreshVideoPlayer()
{
    if (auto *video = qobject_cast<quorvane::SingleVideo *>(Window(AlbumWindow::SingleVideo)))
        video->VideoPlayer1->Refresh();
}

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

void CentreOnMainWindow(ui::Form *window)
{
    if (!window)
        return;
    const QRectF main = Windows().MainWindowPlacement();
    if (main.isEmpty()) {
        window->centreOnScreen();
        return;
    }
    window->Move(main.left() + (main.width() - window->Width()) / 2,
                 main.top() + (main.height() - window->Height()) / 2);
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

} // namespace quorvane
