#include "common/MessageBox.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "common/frmAbout.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

// Receives the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

namespace {

MessageBox *shownBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<MessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

void click(ui::Form &form, const ui::LabelControl &label)
{
    QTest::mouseClick(&form, Qt::LeftButton, {}, label.pixelBounds().center());
}

// A small program that notes its arguments in `marker`.
QString writeProgram(const QString &folder, const QString &name, const QString &marker)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(marker).toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral("3.2"));
        for (const char *scheme : {"mailto", "https", "http", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        m_path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        for (const char *scheme : {"mailto", "https", "http", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        ReleaseAboutBox();
        QTest::qWait(10);
    }

    // A new about box, shown and active. (The offscreen platform does not
    // activate a window shown again after hiding, so each use takes a new one.)
    frmAbout &shown()
    {
        ReleaseAboutBox();
        QTest::qWait(1);
        frmAbout &about = AboutBox();
        about.Show();
        about.activateWindow();
        support::WaitFor([&] { return QApplication::activeWindow() == &about; }, 2000);
        return about;
    }

    support::ScopedConfigHome config;
    QTemporaryDir bin; // the only folder on PATH
    UrlCatcher catcher;
    QByteArray m_path;
};

} // namespace

TEST_F(AboutTest, ShowsTheProgramOnAGradient)
{
    frmAbout &about = shown();
    support::SaveSnapshot(&about, "about_box");
    EXPECT_EQ(about.caption(), " About Quorvane");
    EXPECT_EQ(about.lblTitle->caption(), "Quorvane");
    EXPECT_EQ(about.lblVersion->caption(), "Version 3.2");
    EXPECT_TRUE(about.lblDescription->caption().startsWith(
        "The Quorvane program is designed to provide a wide variety of functions related to media files (i.e., "
        "pictures, videos, audios, DVDs).  These functions"));
    EXPECT_TRUE(about.lblDescription->caption().endsWith("such as thumbnails."));
    EXPECT_EQ(about.lblDisclaimer->caption(), "Please send any comments or suggestions to:");
    EXPECT_EQ(about.Label1->caption(), "Web site:");
    EXPECT_EQ(about.EmailLink->caption(), keys::ContactEmailAddress.Default());
    EXPECT_EQ(about.WebLink->caption(), keys::WebSiteAddress.Default());
    EXPECT_EQ(about.cmdOK->text(), "&OK");
    EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");
    EXPECT_EQ(about.cmdOK->palette().color(QPalette::Button), ToQColor(LightGrey));
    EXPECT_EQ(about.cmdSysInfo->palette().color(QPalette::Button), ToQColor(LightGrey));
    // White to black from top to bottom; the links do not overlap the text.
    const QImage image = about.surface().image();
    EXPECT_EQ(image.pixel(2, 0) & 0xFFFFFF, 0xFCFCFCu);
    EXPECT_LT(qRed(image.pixel(2, image.height() - 1)), 16);
    EXPECT_GE(about.lblDisclaimer->top(), about.lblDescription->top() + about.lblDescription->textHeight());
    EXPECT_GT(about.WebLink->left(), about.Label1->left() + about.Label1->width());
}

TEST_F(AboutTest, TheLinksInviteWhileTheMouseIsOverThem)
{
    frmAbout &about = shown();
    const std::pair<const ui::LabelControl *, const char *> spots[] = {
        {about.EmailLink.get(), "Send us an e-mail"},
        {about.WebLink.get(), "Visit our web site"},
        {about.lblDescription.get(), ""},
    };
    for (const auto &[label, tip] : spots) {
        SCOPED_TRACE(tip);
        QTest::mouseMove(&about, label->pixelBounds().center());
        EXPECT_EQ(about.toolTip(), QString::fromLatin1(tip));
        EXPECT_EQ(about.cursor().shape(), *tip ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

TEST_F(AboutTest, VersionReadsMajorAndMinor)
{
    const std::pair<const char *, const char *> cases[] = {{"3.2", "Version 3.2"},
                                                           {"10.05.7", "Version 10.5"},
                                                           {"4", "Version 4.0"},
                                                           {"", "Version 1.0"}};
    for (const auto &[version, text] : cases) {
        SCOPED_TRACE(version);
        QCoreApplication::setApplicationVersion(QString::fromLatin1(version));
        frmAbout about;
        about.Load();
        EXPECT_EQ(about.lblVersion->caption(), QString::fromLatin1(text));
    }
}

TEST_F(AboutTest, TheEmailLinkOpensANewMessageWithProperEncoding)
{
    const QString addresses[] = {
        QStringLiteral("comments@example.invalid"),
        QStringLiteral("first.last+tag@example.invalid"),
        QStringLiteral("odd?cc=victim@example.invalid&bcc=x#y@example.invalid"),
    };
    QCoreApplication::setApplicationName(QStringLiteral("Quor&vane #1?"));
    for (const QString &address : addresses) {
        SCOPED_TRACE(address.toStdString());
        ASSERT_TRUE(SaveSetting(keys::ContactEmailAddress, address));
        catcher.opened.clear();
        frmAbout &about = shown();
        click(about, *about.EmailLink);
        ASSERT_EQ(catcher.opened.size(), 1);
        const QUrl url = catcher.opened.first();
        EXPECT_EQ(url.scheme(), "mailto");
        EXPECT_EQ(url.path(QUrl::FullyDecoded), address);
        const QUrlQuery query(url);
        ASSERT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1);
        EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Quor&vane #1?, Version 3.2");
        EXPECT_FALSE(url.fragment().size());
        about.Unload();
    }
}

TEST_F(AboutTest, TheWebLinkOpensOnlyWebAddresses)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://www.example.invalid/", true},
        {"http://www.example.invalid/start?page=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"not an address", false},
    };
    for (const auto &[address, opens] : cases) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(SaveSetting(keys::WebSiteAddress, QString::fromLatin1(address)));
        catcher.opened.clear();
        frmAbout &about = shown();
        click(about, *about.WebLink);
        if (opens) {
            ASSERT_EQ(catcher.opened.size(), 1);
            EXPECT_EQ(catcher.opened.first().toString(), QString::fromLatin1(address));
        } else {
            EXPECT_TRUE(catcher.opened.isEmpty());
        }
        about.Unload();
    }
}

TEST_F(AboutTest, WithoutASystemInformationProgramItSaysSo)
{
    struct Case {
        const char *name;
        QString command;
    };
    const Case cases[] = {
        {"nothing installed", QString()},
        {"the set program is missing", QStringLiteral("no-such-program --all")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.command.isEmpty())
            DeleteSetting(keys::SystemInfoCommand);
        else
            SaveSetting(keys::SystemInfoCommand, c.command);
        EXPECT_TRUE(frmAbout::SystemInfoProgram().isEmpty());
        frmAbout &about = shown();
        QString said;
        QTimer::singleShot(0, [&] {
            support::WaitFor([&] { return shownBox() != nullptr; }, 2000);
            if (MessageBox *box = shownBox()) {
                said = box->MsgText->caption();
                EXPECT_EQ(box->MsgButton[1]->isVisible(), false);
                QTest::mouseClick(box->MsgButton[0], Qt::LeftButton);
            }
        });
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        EXPECT_EQ(said, "System Information Is Unavailable At This Time");
    }
}

TEST_F(AboutTest, StartsTheSetOrAKnownSystemInformationProgram)
{
    QTemporaryDir work;
    const QString marker = work.filePath("started");

    // One of the known programs on PATH.
    writeProgram(bin.path(), "kinfocenter", marker);
    EXPECT_EQ(frmAbout::SystemInfoProgram(), QStringList{bin.filePath("kinfocenter")});
    frmAbout &about = shown();
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    EXPECT_TRUE(support::WaitFor([&] { return QFile::exists(marker); }, 2000));
    EXPECT_EQ(shownBox(), nullptr);

    // The setting wins, with its arguments kept apart and never given to a shell.
    QFile::remove(marker);
    const QString own = writeProgram(work.path(), "my info", marker);
    SaveSetting(keys::SystemInfoCommand,
                QStringLiteral("\"%1\" --all \"two words\" \";touch %2.shell\"").arg(own, marker));
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return QFile::exists(marker) && QFile(marker).size() > 0; }, 2000));
    QFile noted(marker);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    EXPECT_EQ(noted.readAll(), QByteArray("--all two words ;touch " + marker.toUtf8() + ".shell\n"));
    EXPECT_FALSE(QFile::exists(marker + ".shell"));
}

TEST_F(AboutTest, EscOkAndLeavingForAnotherWindowCloseIt)
{
    frmAbout *about = &shown();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
    EXPECT_FALSE(about->isLoaded());
    EXPECT_FALSE(about->isVisible());

    about = &shown();
    ui::Form other;
    other.Move(0, 0, 1500, 1500);
    other.Show();
    other.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &other; }, 2000));
    EXPECT_FALSE(about->isLoaded());

    // OK closes it and drops it: the next use makes a new window.
    about = &shown();
    QPointer<frmAbout> old(about);
    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    ASSERT_TRUE(support::WaitFor([&] { return old.isNull(); }, 2000));
    EXPECT_TRUE(AboutBox().caption().isEmpty()); // not loaded yet
}

#include "about_test.moc"
