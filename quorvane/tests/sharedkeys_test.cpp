// The function keys every window of the album program shares, the e-mail of
// a file through a stand-in xdg-email, and the thumbnails' wheel switched
// off under dialogs; the command bar and the main window are fakes that
// record what the keys ask of them, the mixer one that keeps its values.
#include "common/Mixer.h"
#include "controls/ExplorerTreeView.h"
#include "platform/ui/Form.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/Files.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

using namespace quorvane;

namespace {

const QString MailProblem = QStringLiteral("A problem has occurred while trying to send an e-mail.");

class FakeWindows : public AlbumWindows {
public:
    bool helpEnabled = true;
    std::map<QString, bool> enabled;
    bool wheel[4] = {false, true, true, true};
    QStringList calls;

    bool HelpButtonEnabled() const override { return helpEnabled; }
    void HelpButton_Click() override { calls << QStringLiteral("tour"); }
    bool CommandButtonEnabled(const QString &button) const override
    {
        const auto it = enabled.find(button);
        return it == enabled.end() || it->second;
    }
    void DirectoryButton_Click() override { calls << QStringLiteral("folder chooser"); }
    void searchButton_Click() override { calls << QStringLiteral("search"); }
    void UnloadMainWindow() override { calls << QStringLiteral("close program"); }
    bool ThumbnailWheel(int tab) const override { return wheel[tab]; }
    void SetThumbnailWheel(int tab, bool on) override { wheel[tab] = on; }
};

class FakeMixer : public MixerBackend {
public:
    int values[mixer::Slots] = {};
    bool mutes[mixer::Slots] = {};
    int volume(int entry) override { return values[entry]; }
    void setVolume(int entry, int value) override { values[entry] = value; }
    bool mute(int entry) override { return mutes[entry]; }
    void setMute(int entry, bool on) override { mutes[entry] = on; }
};

// A window that may carry a folder tree.
class KeyWindow : public ui::Form {
public:
    explicit KeyWindow(bool withTree)
    {
        setObjectName(QStringLiteral("KeyWindow"));
        if (withTree) {
            tree = new ExplorerTreeView(this);
            tree->setObjectName(QStringLiteral("FolderTree"));
        }
        Load();
    }
    ExplorerTreeView *tree = nullptr;
};

class SharedKeysTest : public ::testing::Test {
protected:
    SharedKeysTest()
    {
        SetAlbumWindows(&windows);
        SetMixerBackend(&mixer);
    }
    ~SharedKeysTest() override
    {
        SetMixerBackend(nullptr);
        SetAlbumWindows(nullptr);
    }

    FakeWindows windows;
    FakeMixer mixer;
    support::RecordedMessages messages;
};

} // namespace

TEST_F(SharedKeysTest, EachKeyActsOnlyWithItsExactShiftValue)
{
    const struct {
        int key;
        int shift;
        QStringList calls;
        bool closes;
    } cases[] = {
        {27, 0, {}, true},
        {112, 0, {"tour"}, false},
        {121, 0, {"folder chooser"}, false},
        {70, 2, {"search"}, false},
        {27, 1, {"close program"}, true},
        // The shift state is compared whole, not by its bits.
        {27, 3, {}, false},
        {112, 4, {}, false},
        {116, 1, {}, false},
        {70, 3, {}, false},
        {70, 0, {}, false},
        {121, 2, {}, false},
        {27, 4, {}, false},
        {65, 0, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("key %1 shift %2").arg(c.key).arg(c.shift).toStdString());
        windows.calls.clear();
        ShiftEscapeExit = false;
        QPointer<KeyWindow> window = new KeyWindow(false);
        HandleShortcutKey(window, c.key, c.shift, false, false);
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(!window || !window->isLoaded(), c.closes);
        EXPECT_EQ(ShiftEscapeExit, c.key == 27 && c.shift == 1);
        delete window.data();
    }
}

TEST_F(SharedKeysTest, DisabledButtonsLeaveTheirKeysWithoutAction)
{
    windows.helpEnabled = false;
    windows.enabled[QStringLiteral("DirectoryButton")] = false;
    windows.enabled[QStringLiteral("searchButton")] = false;
    KeyWindow window(false);
    HandleShortcutKey(&window, 112, 0, false, false);
    HandleShortcutKey(&window, 121, 0, true, true);
    HandleShortcutKey(&window, 70, 2, false, false);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(window.isLoaded());
}

TEST_F(SharedKeysTest, F2ClosesTheWindowFirstOnlyWhenItsCallerAsks)
{
    for (bool unloadFirst : {false, true}) {
        KeyWindow window(false);
        HandleShortcutKey(&window, 113, 0, unloadFirst, false);
        EXPECT_EQ(window.isLoaded(), !unloadFirst);
    }
}

TEST_F(SharedKeysTest, F5RebuildsTheFolderTreeOnlyWithTheFlag)
{
    KeyWindow withTree(true);
    withTree.tree->SetUpdateFlag();
    HandleShortcutKey(&withTree, 116, 0, false, false);
    EXPECT_TRUE(withTree.tree->UpdatePending());
    HandleShortcutKey(&withTree, 116, 1, true, true);
    EXPECT_TRUE(withTree.tree->UpdatePending());
    HandleShortcutKey(&withTree, 116, 0, true, true);
    EXPECT_FALSE(withTree.tree->UpdatePending());

    // The flag without a tree of that name does nothing.
    KeyWindow withoutTree(false);
    HandleShortcutKey(&withoutTree, 116, 0, false, true);
    EXPECT_TRUE(withoutTree.isLoaded());
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(SharedKeysTest, F6F7AndF8StepTheVolumeAndSwitchTheMuteThroughTheMixer)
{
    mixer.values[mixer::Speakers] = 50;
    KeyWindow window(false);
    HandleShortcutKey(&window, 117, 0, false, false);
    EXPECT_EQ(mixer.values[mixer::Speakers], 49);
    EXPECT_EQ(mixer.values[mixer::CdAudio], 100) << "the parts add no attenuation of their own";
    EXPECT_EQ(mixer.values[mixer::WaveOut], 100);
    HandleShortcutKey(&window, 118, 0, false, false);
    HandleShortcutKey(&window, 118, 0, false, false);
    EXPECT_EQ(mixer.values[mixer::Speakers], 51);
    HandleShortcutKey(&window, 119, 0, false, false);
    EXPECT_TRUE(mixer.mutes[mixer::SpeakersMute]);
    HandleShortcutKey(&window, 119, 0, false, false);
    EXPECT_FALSE(mixer.mutes[mixer::SpeakersMute]);
    HandleShortcutKey(&window, 118, 2, false, false);
    EXPECT_EQ(mixer.values[mixer::Speakers], 51);
}

TEST_F(SharedKeysTest, TwoSuspensionsAndOneResumptionGiveBackTheFirstWheelStates)
{
    windows.wheel[2] = false;
    SuspendThumbnailWheel();
    EXPECT_EQ((std::vector<bool>{windows.wheel[1], windows.wheel[2], windows.wheel[3]}),
              (std::vector<bool>{false, false, false}));
    SuspendThumbnailWheel();
    ResumeThumbnailWheel();
    EXPECT_EQ((std::vector<bool>{windows.wheel[1], windows.wheel[2], windows.wheel[3]}),
              (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(ThumbnailWheelSuspended());

    // A resumption without a suspension leaves the wheels as they are.
    windows.wheel[2] = true;
    ResumeThumbnailWheel();
    EXPECT_TRUE(windows.wheel[1] && windows.wheel[2] && windows.wheel[3]);

    // Through the program's windows, as the dialogs call it.
    Windows().SuspendThumbnailWheel();
    EXPECT_FALSE(windows.wheel[1] || windows.wheel[2] || windows.wheel[3]);
    Windows().ResumeThumbnailWheel();
    EXPECT_TRUE(windows.wheel[1] && windows.wheel[2] && windows.wheel[3]);
}

namespace {

class MailTest : public SharedKeysTest {
protected:
    // Sends and waits for the stand-in to have recorded its start, or for
    // the message.
    void send(const QStringList &files, int starts)
    {
        SendFileByEmail(files);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return support::StubStarts(bin.root(), QStringLiteral("xdg-email")) >= starts
                       || !messages.shown.isEmpty();
            },
            10000));
        QTest::qWait(50);
    }

    support::ScratchFolder bin, files;
};

} // namespace

TEST_F(MailTest, EachFileReachesTheMailProgramAsAttachAndItsPath)
{
    support::ScopedPathFirst path(bin.root());
    ASSERT_TRUE(support::WriteStubProgram(bin.root(), QStringLiteral("xdg-email")));
    const QString folder = QDir(files.root()).canonicalPath() + QLatin1Char('/');
    const QString first = files.write(QStringLiteral("-my \"summer\" Straße.jpg"), "x");
    const QString second = files.write(QStringLiteral("b.png"), "y");

    send({first}, 1);
    EXPECT_EQ(support::StubArguments(bin.root(), QStringLiteral("xdg-email"), 0),
              std::optional<QStringList>(
                  {QStringLiteral("--attach"), folder + QStringLiteral("-my \"summer\" Straße.jpg")}));
    // A second mail of the run starts the mail program again the same way.
    send({first}, 2);
    EXPECT_EQ(support::StubArguments(bin.root(), QStringLiteral("xdg-email"), 0)->size(), 2);
    send({first, second}, 3);
    EXPECT_EQ(support::StubArguments(bin.root(), QStringLiteral("xdg-email"), 0),
              std::optional<QStringList>({QStringLiteral("--attach"),
                                          folder + QStringLiteral("-my \"summer\" Straße.jpg"),
                                          QStringLiteral("--attach"), folder + QStringLiteral("b.png")}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(MailTest, WithoutTheMailProgramTheOneMessageShows)
{
    support::ScopedEnvironment onlyOwn("PATH", bin.root());
    SendFileByEmail({files.write(QStringLiteral("a.jpg"), "x")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.isEmpty(); }, 10000));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.first().prompt, MailProblem);
    EXPECT_EQ(messages.shown.first().buttons, 0);
}
