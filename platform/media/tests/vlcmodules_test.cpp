// libVLC's modules found and loaded as files: the DVD navigation of this
// machine, a module that is not there, one that is no library, and one
// whose own library is missing.
#include "platform/media/VlcModules.h"
#include "tests/support/Files.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(VlcModules, OnlyAModuleTheLoaderLoadsCounts)
{
    EXPECT_TRUE(media::DvdNavigationLoadable()) << "vlc-plugin-base is installed (deps/debian.txt)";
    EXPECT_FALSE(media::VlcModuleLoadable(QStringLiteral("access/libnone_plugin.so")));

    support::ScratchFolder plugins;
    ASSERT_TRUE(QDir().mkpath(plugins.path(QStringLiteral("access"))));
    plugins.write(QStringLiteral("access/libdvdnav_plugin.so"), "not a library");
    // A library that needs one that is not there.
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("cc"));
    bool made = false;
    if (!compiler.isEmpty()) {
        plugins.write(QStringLiteral("needs.c"), "int needs(void);\nint entry(void) { return needs(); }\n");
        plugins.write(QStringLiteral("needed.c"), "int needs(void) { return 1; }\n");
        QProcess build;
        build.setWorkingDirectory(plugins.root());
        build.start(compiler, {QStringLiteral("-shared"), QStringLiteral("-fPIC"), QStringLiteral("-o"),
                               QStringLiteral("libneeded.so"), QStringLiteral("needed.c")});
        made = build.waitForFinished(30000) && build.exitCode() == 0;
        build.start(compiler, {QStringLiteral("-shared"), QStringLiteral("-fPIC"), QStringLiteral("-o"),
                               QStringLiteral("access/libneeds_plugin.so"), QStringLiteral("needs.c"),
                               QStringLiteral("-L."), QStringLiteral("-lneeded")});
        made = made && build.waitForFinished(30000) && build.exitCode() == 0;
        QFile::remove(plugins.path(QStringLiteral("libneeded.so")));
        EXPECT_TRUE(made) << "the test's libraries could not be built";
    }
    {
        support::ScopedEnvironment path("VLC_PLUGIN_PATH", plugins.root());
        EXPECT_TRUE(media::VlcModuleInstalled(QStringLiteral("access/libdvdnav_plugin.so")));
        EXPECT_FALSE(media::DvdNavigationLoadable());
        if (made) {
            EXPECT_TRUE(media::VlcModuleInstalled(QStringLiteral("access/libneeds_plugin.so")));
            EXPECT_FALSE(media::VlcModuleLoadable(QStringLiteral("access/libneeds_plugin.so")));
        }
    }
    EXPECT_TRUE(media::DvdNavigationLoadable());
}
