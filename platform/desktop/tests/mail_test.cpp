// A new mail with attachments through xdg-email: a stand-in of the test's
// first on PATH records what it was given and ends with the code the test
// chooses. No mail program runs.
#include "platform/desktop/Mail.h"
#include "tests/support/Files.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

class MailTest : public ::testing::Test {
protected:
    // Composes and waits for the answer.
    std::optional<bool> compose(const QStringList &attachments)
    {
        std::optional<bool> answer;
        desktop::ComposeMail(attachments, [&answer](bool taken) { answer = taken; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        return answer;
    }
    std::optional<QStringList> recorded() const { return support::StubArguments(bin.root(), "xdg-email", 0); }

    support::ScratchFolder bin, files;
    support::ScopedPathFirst path{bin.root()};
};

} // namespace

TEST_F(MailTest, EachFileIsOneAttachArgumentAndItsAbsolutePathInOrder)
{
    ASSERT_TRUE(support::WriteStubProgram(bin.root(), QStringLiteral("xdg-email")));
    const QStringList names = {QStringLiteral("first picture.jpg"), QStringLiteral("it's \"quoted\".png"),
                               QStringLiteral("-starts-with-a-dash.mp3"), QStringLiteral("Grüße $HOME ;|&.avi")};
    QStringList paths, expected;
    for (const QString &name : names) {
        paths << files.write(name, "x");
        expected << QStringLiteral("--attach") << QDir(files.root()).canonicalPath() + QLatin1Char('/') + name;
    }
    // A relative spelling reaches the mail program as the absolute path.
    const QString relative = QDir::current().relativeFilePath(paths.first());
    paths.first() = relative;
    EXPECT_EQ(compose(paths), std::optional<bool>(true));
    EXPECT_EQ(recorded(), std::optional<QStringList>(expected));
    EXPECT_EQ(support::StubStarts(bin.root(), QStringLiteral("xdg-email")), 1);
}

TEST_F(MailTest, NoAttachmentsStillOpensAMessage)
{
    ASSERT_TRUE(support::WriteStubProgram(bin.root(), QStringLiteral("xdg-email")));
    EXPECT_EQ(compose({}), std::optional<bool>(true));
    EXPECT_EQ(support::StubStarts(bin.root(), QStringLiteral("xdg-email")), 1);
}

TEST_F(MailTest, WhatTheMailProgramCannotTakeIsAFailure)
{
    const struct {
        const char *name;
        bool stub;
        int exitCode;
        bool fileMissing;
        bool started;
    } cases[] = {
        {"a non-zero exit", true, 3, false, true},
        {"a missing attachment", true, 0, true, false},
        {"no xdg-email", false, 0, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        support::ScratchFolder own;
        // Without the stand-in nothing else may be found: PATH holds only its folder.
        support::ScopedEnvironment onlyOwn("PATH", c.stub ? own.root() + QLatin1Char(':')
                                                                + QString::fromLocal8Bit(qgetenv("PATH"))
                                                          : own.root());
        if (c.stub) {
            ASSERT_TRUE(support::WriteStubProgram(own.root(), QStringLiteral("xdg-email"), c.exitCode));
        }
        const QString file = c.fileMissing ? files.path(QStringLiteral("gone.jpg")) : files.write("here.jpg", "x");
        EXPECT_EQ(compose({file}), std::optional<bool>(false));
        EXPECT_EQ(support::StubStarts(own.root(), QStringLiteral("xdg-email")), c.started ? 1 : 0);
    }
    // A folder is no attachment either.
    ASSERT_TRUE(support::WriteStubProgram(bin.root(), QStringLiteral("xdg-email")));
    EXPECT_EQ(compose({files.root()}), std::optional<bool>(false));
    EXPECT_EQ(support::StubStarts(bin.root(), QStringLiteral("xdg-email")), 0);
}
