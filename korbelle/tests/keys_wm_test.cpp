// The paint program's keys as its user meets them: the real program on an
// X server with a window manager, real keys (XTest). Alt+T opens the
// Effects menu; Ctrl+A in a number box selects its number, so that what is
// typed next replaces it.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(KORBELLE_EXECUTABLE);

// The program's windows that are mapped now (its pop-up menus among them).
QStringList MappedWindowsOf(const support::ProgramProcess &program)
{
    return support::Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                             QString::number(program.processId()), QStringLiteral("--name"), QStringLiteral(".*")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class PaintKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::WindowManagerRuns());
        ASSERT_TRUE(folder.isValid());
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        // An effect program, so that the Effects menu is there.
        const QString effects = folder.filePath(QStringLiteral("Effects"));
        ASSERT_TRUE(QDir().mkpath(effects));
        const QString effect = QDir(effects).filePath(QStringLiteral("invert"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(EFFECT_PROGRAM), effect));
        QFile::setPermissions(effect, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString start()
    {
        // The pointer off the program's windows: no tool tip comes up by itself.
        support::MovePointer(QPoint(0, 0));
        support::PrepareForDesktop(program);
        EXPECT_TRUE(program.start());
        const QString window = support::WaitForWindow(QStringLiteral("^ Korbelle$"), 30000);
        EXPECT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
        if (!window.isEmpty()) {
            support::ActivateWindow(window);
            EXPECT_TRUE(support::WaitForActiveWindow(window));
            support::Settle(300);
        }
        return window;
    }

    void TearDown() override
    {
        program.signal(SIGTERM);
        program.waitForExit();
    }

    support::TempProgramFolder folder;
    support::ProgramProcess program{Executable, folder.path()};
};

TEST_F(PaintKeys, AltTOpensTheEffectsMenu)
{
    const QString window = start();
    ASSERT_FALSE(window.isEmpty());
    const QStringList before = MappedWindowsOf(program);
    // A menu drops down from the menu bar: a new window just below it.
    const QRect inner = support::InnerGeometry(window);
    const auto menuOpen = [&] {
        for (const QString &shown : MappedWindowsOf(program)) {
            const QRect place = support::InnerGeometry(shown);
            if (!before.contains(shown) && place.top() > inner.top() && place.top() < inner.top() + 80)
                return true;
        }
        return false;
    };
    support::Keys(QStringLiteral("alt+t"));
    EXPECT_TRUE(support::WaitFor(menuOpen)) << "no menu opened";
    support::SaveScreenSnapshot(QStringLiteral("korbelle-alt-t"));
    support::Keys(QStringLiteral("Escape"));
    EXPECT_TRUE(support::WaitFor([&] { return !menuOpen(); }));
    // Alt+C, the old accelerator, opens nothing.
    support::Keys(QStringLiteral("alt+c"));
    support::Settle(500);
    EXPECT_FALSE(menuOpen());
}

TEST_F(PaintKeys, CtrlAInANumberBoxSelectsTheNumberThatTypingThenReplaces)
{
    SaveSetting(keys::NewImageWidth, QStringLiteral("300"));
    SaveSetting(keys::NewImageHeight, QStringLiteral("200"));
    const QString window = start();
    ASSERT_FALSE(window.isEmpty());
    // File > New; Tab from the name to the width box, whose number is then selected.
    support::Keys(QStringLiteral("alt+f"));
    support::Keys(QStringLiteral("n"));
    const QString dialog = support::WaitForWindow(QStringLiteral("^ New Image$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitForActiveWindow(dialog));
    support::Keys(QStringLiteral("Tab"));
    // The caret at the end, nothing selected; then Ctrl+A and a new number.
    support::Keys(QStringLiteral("End"));
    support::Keys(QStringLiteral("ctrl+a"));
    support::TypeText(QStringLiteral("640"));
    support::Keys(QStringLiteral("Tab"));
    support::SaveScreenSnapshot(QStringLiteral("korbelle-new-image-ctrl-a"));
    // "Save As Default Settings" stores what the boxes hold.
    support::Keys(QStringLiteral("alt+s"));
    EXPECT_TRUE(support::WaitFor([] { return GetSetting(keys::NewImageWidth) == QLatin1String("640"); }))
        << GetSetting(keys::NewImageWidth).toStdString();
    EXPECT_EQ(GetSetting(keys::NewImageHeight), QStringLiteral("200"));
}

} // namespace
