#include "common/SuitePrograms.h"

#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(SuitePrograms, StartsTheProgramFolderExecutableWithItsArgumentsUntouched)
{
    support::TempProgramFolder folder(false);
    ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("tessivo")));
    const QStringList arguments{QStringLiteral("//cd"), QStringLiteral("a file; rm -rf $HOME `x`")};
    EXPECT_TRUE(StartSuiteProgram(QStringLiteral("tessivo"), arguments));
    EXPECT_EQ(support::StubArguments(folder.path(), QStringLiteral("tessivo")), arguments);
    EXPECT_EQ(SuiteProgramPath(QStringLiteral("tessivo")), folder.filePath(QStringLiteral("tessivo")));
}

TEST(SuitePrograms, AMissingOrUnknownProgramStartsNothing)
{
    support::TempProgramFolder folder(false);
    EXPECT_FALSE(StartSuiteProgram(QStringLiteral("korbelle"), {}));
    ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("sh")));
    EXPECT_FALSE(StartSuiteProgram(QStringLiteral("sh"), {}));
    EXPECT_FALSE(StartSuiteProgram(QStringLiteral("../tessivo"), {}));
    EXPECT_TRUE(SuiteProgramPath(QStringLiteral("sh")).isEmpty());
    // Not executable: nothing starts.
    QFile plain(folder.filePath(QStringLiteral("korbelle")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(StartSuiteProgram(QStringLiteral("korbelle"), {}));
}

} // namespace
