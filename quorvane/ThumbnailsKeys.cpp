// The thumbnail window's own keys, seen before the control that has the
// focus: the folder and page commands, the tabs, Enter in the boxes and on
// the selection, and Ctrl + letter for the command bar's buttons. Every
// other key goes to the shared keys.
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "platform/core/KeyCodes.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/CommandBar.h"
#include "quorvane/MainForm.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <utility>

namespace quorvane {

namespace {

// A command-bar button's click, while there is a bar.
template <void (CommandBar::*Member)()>
void OnBar()
{
    if (CommandBar *bar = Windows().CommandBarWindow())
        (bar->*Member)();
}

// The command-bar buttons of the Ctrl + letter keys, each run only while
// its button is enabled. The commands the program's windows reach through
// AlbumWindows go that way, so that they work without a bar as well.
struct LetterCommand {
    char letter;
    const char *button;
    void (*run)();
};
constexpr LetterCommand LetterCommands[] = {
    {'A', "audioButton", &OnBar<&CommandBar::audioButton_Click>},
    {'B', "albumButton", [] { Windows().albumButton_Click(); }},
    {'C', "cdButton", &OnBar<&CommandBar::cdButton_Click>},
    {'D', "dvdButton", &OnBar<&CommandBar::dvdButton_Click>},
    {'E', "ejectButton", &OnBar<&CommandBar::ejectButton_Click>},
    {'F', "searchButton", [] { Windows().searchButton_Click(); }},
    {'H', "HelpButton", [] { Windows().HelpButton_Click(); }},
    {'I', "internetButton", &OnBar<&CommandBar::internetButton_Click>},
    {'L', "DirectoryButton", [] { Windows().DirectoryButton_Click(); }},
    {'M', "multimediaButton", &OnBar<&CommandBar::multimediaButton_Click>},
    {'O', "optionsButton", [] { Windows().optionsButton_Click(); }},
    {'R', "refreshButton", &OnBar<&CommandBar::refreshButton_Click>},
    {'S', "sortButton", &OnBar<&CommandBar::sortButton_Click>},
    {'V', "videoButton", &OnBar<&CommandBar::videoButton_Click>},
    {'X', "mixerButton", &OnBar<&CommandBar::mixerButton_Click>},
};

void RunLetterCommand(int keyCode)
{
    for (const LetterCommand &command : LetterCommands) {
        if (keyCode != command.letter)
            continue;
        if (Windows().CommandButtonEnabled(QString::fromLatin1(command.button)))
            command.run();
        return;
    }
}

} // namespace

QString Thumbnails::DefaultFolder()
{
    // A stored folder counts only when it is an absolute path to a folder that exists.
    const QString stored = GetSetting(keys::DefaultFolder);
    if (stored.isEmpty() || QDir::isRelativePath(stored))
        return MediaFolder();
    const bool exists = FileSystem ? FileSystem->FolderExists(stored) : QFileInfo(stored).isDir();
    return exists ? stored : MediaFolder();
}

void Thumbnails::ShowDefaultFolder()
{
    AlbumMode = false;
    const QString remembered = CurrentFolder;
    CurrentFolder = DefaultFolder();
    if (!SameFolder(CurrentFolder, remembered)) {
        Windows().SetDirectoryCaptions(QStringLiteral("Folder:"), QString());
        Windows().ShowFolder(CurrentFolder);
        ChangePattern();
        return;
    }
    // The folder already shown: back to the first page of the first list
    // with entries; the tab stays.
    for (int tab = 1; tab <= 3; ++tab) {
        if (PageOf(tab).count > 0) {
            VScroll[size_t(tab)]->setValue(0);
            return;
        }
    }
}

void Thumbnails::ShowPositionBoxEntry(int tab)
{
    const int entry = PositionBoxEntry(tab);
    const TabPage page = PageOf(tab);
    if (entry < 1 || page.cells < 1)
        return;
    const int p = entry - 1;
    const int pageNumber = p / page.cells;
    QPointer<Thumbnails> alive(this);
    VScroll[size_t(tab)]->setValue(pageNumber);
    if (alive)
        FocusCell(tab, p - pageNumber * page.cells);
}

void Thumbnails::EnterKey(int tab)
{
    if (SizeBoxFocused) {
        ApplyThumbnailSize();
        return;
    }
    for (int box = 1; box <= 3; ++box) {
        if (PositionBoxFocused[size_t(box)]) {
            ShowPositionBoxEntry(box);
            return;
        }
    }
    if (IgnoreNextEnter) {
        IgnoreNextEnter = false;
        return;
    }
    if (tab < 1 || tab > 3 || !HighlightShown[size_t(tab)])
        return;
    switch (tab) {
    case 1: OpenSelectedPicture(); break;
    case 2: OpenSelectedVideo(); break;
    default: OpenSelectedAudio(); break;
    }
}

void Thumbnails::Form_KeyDown(int &KeyCode, int &Shift)
{
    const int t = CurrentTab();
    const bool ctrl = Shift == vk::CtrlMask;
    QPointer<Thumbnails> alive(this);
    switch (KeyCode) {
    case vk::Pause:
        if (t >= 1 && t <= 3 && PageOf(t).count > 0 && !HighlightShown[size_t(t)])
            FocusCell(t, 0);
        return;
    case vk::Home: ShowDefaultFolder(); return;
    case vk::End:
        if (t >= 1 && t <= 3)
            VScroll[size_t(t)]->setValue(VScroll[size_t(t)]->Max());
        return;
    case vk::Escape:
        // The program ends when the key comes up: a question its closing
        // asks (an options dialog not saved) would take the release as its
        // own Esc and be answered before it was seen.
        m_escapeDown = true;
        KeyCode = 0;
        return;
    case vk::F1:
        if (ctrl)
            ThumbnailTabs->setCurrentTab(1);
        else if (Windows().HelpButtonEnabled())
            Windows().HelpButton_Click();
        return;
    case vk::F1 + 1:
        if (ctrl)
            ThumbnailTabs->setCurrentTab(2);
        else if (MainForm *main = MainWindow())
            main->setWindowStateCode(ui::state::Minimized);
        return;
    case vk::F1 + 2:
        if (ctrl)
            ThumbnailTabs->setCurrentTab(3);
        return;
    case vk::Return:
        EnterKey(t);
        // A new layout may have replaced the control that had the focus.
        if (!alive || SizeBoxFocused)
            KeyCode = 0;
        return;
    default: break;
    }
    if (ctrl) {
        if (KeyCode >= 'A' && KeyCode <= 'X')
            RunLetterCommand(KeyCode);
        return;
    }
    Services().HandleShortcutKey(this, KeyCode, Shift, false, false);
}

void Thumbnails::Form_KeyUp(int &KeyCode, int &Shift)
{
    if (KeyCode == vk::Escape) {
        if (std::exchange(m_escapeDown, false)) {
            KeyCode = 0;
            Windows().UnloadMainWindow();
        }
        return;
    }
    if (Shift != vk::CtrlMask)
        return;
    const int t = CurrentTab();
    if (t < 1 || t > 3)
        return;
    const TabPage page = PageOf(t);
    switch (KeyCode) {
    case 'N':
        // The menu of the selection, when it is on the page shown.
        if (page.count < 1 || page.selected < page.first || page.selected > page.last)
            return;
        switch (t) {
        case 1: ThumbImage_MouseDown(page.selected - page.first, 2); break;
        case 2: ShowVideoFileMenu(page.selected - page.first, 2); break;
        default: ShowAudioFileMenu(page.selected - page.first, 2); break;
        }
        return;
    case 'P':
        if (page.count > 0)
            mnuProperties_Click();
        return;
    case 'T':
        if (t == 3) {
            const QString extension = FileExtension(
                page.selected >= 0 && page.selected < AudioFiles.size() ? AudioFiles[page.selected] : QString());
            if (extension == QLatin1String("mp3") || extension == QLatin1String("mp2")
                || extension == QLatin1String("mp1"))
                mnuMP3_Click();
        }
        return;
    default: return;
    }
}

} // namespace quorvane
