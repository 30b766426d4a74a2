#pragma once
// The album program's thumbnail window in a test's own process: a program
// folder with a copy of the data file, the message log in a temporary file,
// a main window of 9600 twips with a client area 6000 high (the thumbnail
// window 9405 x 4770), and fake windows of later work. Header only: the
// album program's tests link it through testsupport_album.
#include "common/DataFile.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "platform/ui/Form.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/ThumbnailLayout.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace support {

// The album program's tests reach its windows and variables unqualified.
using namespace ::quorvane;

// A display window or dialog of later work: it keeps its open flag (when
// it has one) as the real one does, from its load to its unload.
class FakeAlbumWindow : public ui::Form {
public:
    explicit FakeAlbumWindow(bool *openFlag = nullptr) : m_open(openFlag) {}
    // What the test wants done at the load and at the unload (which a
    // true `refuseUnload` cancels, as a window that will not close).
    std::function<void()> onLoad, onUnload;
    bool refuseUnload = false;

protected:
    void Form_Load() override
    {
        if (m_open)
            *m_open = true;
        if (onLoad)
            onLoad();
    }
    void Form_Unload(int &cancel) override
    {
        if (refuseUnload) {
            cancel = 1;
            return;
        }
        if (onUnload)
            onUnload();
        if (m_open)
            *m_open = false;
    }

private:
    bool *m_open;
};

// A confirmation of the file commands (DeleteVerify, ReplaceVerify) that
// answers at once: ConfirmAnswer takes `answer` (6 Yes, 7 No, 2 Esc), and
// it closes. `shown` counts its loads; `beforeAnswer` runs (inside its
// modal loop when shown modally) just before it answers.
class FakeConfirmation : public ui::Form {
public:
    explicit FakeConfirmation(int answer, int *shown = nullptr) : m_answer(answer), m_shown(shown) {}
    std::function<void(FakeConfirmation &)> beforeAnswer;

protected:
    void Form_Load() override
    {
        if (m_shown)
            ++*m_shown;
        QTimer::singleShot(0, this, [this] {
            if (beforeAnswer)
                beforeAnswer(*this);
            ConfirmAnswer = m_answer;
            Unload();
        });
    }

private:
    int m_answer;
    int *m_shown;
};

// The album windows with the command bar's routines recorded.
class FakeAlbumWindows : public AlbumWindows {
public:
    QStringList folders;
    int associations = 0;
    std::optional<thumbnails::CommandBarLayout> bar;
    void ArrangeCommandBar(const thumbnails::CommandBarLayout &layout) override { bar = layout; }
    void ShowFolder(const QString &folder) override { folders << folder; }
    void ApplyAssociations() override { ++associations; }
    int videoLoads = 0;
    void LoadVideo() override { ++videoLoads; }

    // The folder chooser of later work: the folders it was shown at, and
    // what the test lets it do (it leaves DirectoryCancelled set otherwise).
    QStringList chooserStarts;
    std::function<void(const QString &folder, const QString &mode)> onChooseDirectory;
    void ChooseDirectoryDisplay(const QString &folder, const QString &mode) override
    {
        chooserStarts << folder;
        DirectoryCancelled = true;
        if (onChooseDirectory)
            onChooseDirectory(folder, mode);
    }
    // The lists rebuilt for a new folder, and the main window's closing asked for.
    int directoryChanges = 0;
    void ChangeDirectory() override
    {
        ++directoryChanges;
        AlbumWindows::ChangeDirectory();
    }
    int mainUnloads = 0;
    void UnloadMainWindow() override { ++mainUnloads; }
    // The main window's placement when the test gives one.
    std::optional<QRectF> mainPlacement;
    QRectF MainWindowPlacement() const override
    {
        return mainPlacement ? *mainPlacement : AlbumWindows::MainWindowPlacement();
    }
    // The tour's button pressed (it still runs).
    int helpClicks = 0;
    void HelpButton_Click() override
    {
        ++helpClicks;
        AlbumWindows::HelpButton_Click();
    }
    // The file dialogs of later work: the files and places they were shown
    // at, at a size of the test's choosing.
    QSize dialogSize{4000, 3000};
    QStringList properties, mp3Tags;
    std::vector<QPoint> propertyPlaces, mp3TagPlaces;
    QSize PropertiesSize() override { return dialogSize; }
    QSize Mp3TagSize() override { return dialogSize; }
    void ShowProperties(const QString &fileName, int left, int top) override
    {
        properties << fileName;
        propertyPlaces.emplace_back(left, top);
    }
    void ShowMp3Tag(const QString &fileName, int left, int top) override
    {
        mp3Tags << fileName;
        mp3TagPlaces.emplace_back(left, top);
    }
    // The album chooser: a size of the test's choosing, and where it was placed.
    std::optional<QSize> albumSelectSize;
    std::vector<QPoint> albumSelectPlaces;
    QSize AlbumSelectSize() override { return albumSelectSize ? *albumSelectSize : AlbumWindows::AlbumSelectSize(); }
    void PlaceAlbumSelect(int left, int top) override
    {
        albumSelectPlaces.emplace_back(left, top);
        AlbumWindows::PlaceAlbumSelect(left, top);
    }
};

// A main window 9600 twips wide.
class WideMainServices : public AlbumServices {
public:
    QSize MainFormSize() const override { return QSize(9600, 0); }
};

class ThumbnailsFixture : public ::testing::Test {
protected:
    ScopedConfigHome config;
    MessageLogFile messageLog;
    TempProgramFolder folder;
    FakeAlbumWindows windows;
    WideMainServices services;
    Thumbnails *window = nullptr;

    void SetUp() override
    {
        LoadExtensionLists();
        MdiClientHeight = 6000; // the window 9405 x 4770
        windows.RegisterWindow(AlbumWindow::Thumbnails, [] { return std::make_unique<Thumbnails>(); });
        const std::pair<AlbumWindow, bool *> fakes[] = {
            {AlbumWindow::SingleImage, &SingleImageOpen}, {AlbumWindow::SingleVideo, &SingleVideoOpen},
            {AlbumWindow::SingleAudio, &SingleAudioOpen}, {AlbumWindow::SlideshowController, &SlideshowRunning},
            {AlbumWindow::OptionsEntry, nullptr},         {AlbumWindow::RenameFile, nullptr},
        };
        for (const auto &[id, flag] : fakes)
            windows.RegisterWindow(id, [flag = flag] { return std::make_unique<FakeAlbumWindow>(flag); });
        SetAlbumWindows(&windows);
        SetProgramServices(&services);
        GlobalMsgBox().setDefaultTitle(QStringLiteral("Quorvane"));
        ASSERT_TRUE(OpenDataFile());
    }
    void TearDown() override
    {
        windows.UnloadWindow(AlbumWindow::Thumbnails);
        for (AlbumWindow id : AllAlbumWindows)
            windows.UnloadWindow(id);
        PictureDecoder.reset();
        CloseDataFile();
        SetAlbumWindows(nullptr);
        SetProgramServices(nullptr);
    }

    Thumbnails &load()
    {
        window = static_cast<Thumbnails *>(windows.LoadWindow(AlbumWindow::Thumbnails));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    QStringList messages() const { return messageLog.messages(); }
    // A folder of the test's (emptied first) with empty files of these names.
    QString makeFolder(const QStringList &names, const QString &name = QStringLiteral("shown"))
    {
        const QString path = folder.filePath(name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        for (const QString &file : names)
            Touch(JoinPath(path, file));
        return path;
    }
    // The folder shown in the window.
    QString showFolder(const QStringList &names)
    {
        const QString path = makeFolder(names);
        CurrentFolder = path;
        window->ChangePattern();
        return path;
    }
};

} // namespace support
