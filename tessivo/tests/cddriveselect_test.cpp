// The CD drive chooser over a drive list of the test's own: two or three CD
// drives (one empty) and a fixed disk. Its wait is read from its timer;
// one test waits the whole 7 seconds.
#include "common/FileSearch.h"
#include "common/ProgramVariables.h"
#include "tessivo/CDDriveSelect.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class ChooserWindows : public support::FakePlayerWindows {
public:
    CDDriveSelectWindow chooser;
    PlayerFace &CDDriveSelect() override { return chooser; }
};

class CDDriveSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = std::make_shared<support::FakeDriveSource>();
        source->list = {support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed),
                        support::FakeDriveSource::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom),
                        support::FakeDriveSource::drive(QStringLiteral("/dev/sr1"), drivetype::CdRom, false),
                        support::FakeDriveSource::drive(QStringLiteral("/dev/sr2"), drivetype::CdRom)};
        FileSystem = std::make_shared<FileSystemObject>(source);
        DriveEntry = FileSystem->Drives().front(); // the fixed disk, from an earlier walk
        CdDriveCancelled = true;
    }
    void TearDown() override
    {
        if (ui::Form *open = windows.chooser.loadedForm())
            open->Unload();
        QCoreApplication::processEvents();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        CdDrives.clear();
        CdDriveCount = 0;
    }

    // The chooser for these drive roots, shown.
    CDDriveSelect *open(const QStringList &roots)
    {
        CdDrives = roots;
        CdDriveCount = int(roots.size());
        ui::Form *form = Windows().CDDriveSelect().form();
        if (!form)
            return nullptr;
        form->Show();
        return windows.chooser.window();
    }
    QStringList names(CDDriveSelect *chooser) const
    {
        QStringList out;
        for (int i = 0; i < chooser->DriveList->count(); ++i)
            out << chooser->DriveList->itemText(i);
        return out;
    }
    bool closed() const { return !windows.chooser.loadedForm(); }
    QString entry() const { return DriveEntry ? DriveEntry->Path() : QStringLiteral("<none>"); }

    std::shared_ptr<support::FakeDriveSource> source;
    ChooserWindows windows;
};

TEST_F(CDDriveSelectTest, WithoutInputItTakesTheFirstDriveAfterSevenSeconds)
{
    ListCdDrives();
    ASSERT_EQ(CdDriveCount, 3);
    CdDrives = CdDrives.mid(0, 2);
    CdDriveCount = 2;
    CDDriveSelect *chooser = open(CdDrives);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(names(chooser), (QStringList{QStringLiteral("sr0"), QStringLiteral("sr1")}));
    EXPECT_EQ(chooser->DriveList->currentIndex(), 0);
    EXPECT_EQ(chooser->Width(), 2070);
    EXPECT_EQ(chooser->Height(), 990);
    EXPECT_EQ(chooser->backColor(), RGB(244, 122, 0));
    support::Settle(50);
    support::SaveSnapshot(chooser, QStringLiteral("cddriveselect"));
    ASSERT_TRUE(chooser->Timer1->isActive());
    EXPECT_EQ(chooser->Timer1->interval(), 7000);
    QElapsedTimer clock;
    clock.start();
    const int remaining = chooser->Timer1->remainingTime();
    EXPECT_GT(remaining, 5000);

    ASSERT_TRUE(support::WaitFor([&] { return closed(); }, 15000));
    EXPECT_GE(clock.elapsed(), remaining - 20) << "not before its time";
    EXPECT_EQ(entry(), QStringLiteral("/dev/sr0"));
    EXPECT_FALSE(CdDriveCancelled);
}

TEST_F(CDDriveSelectTest, EnterTakesTheChosenDriveAndEscLeavesDriveEntryAsItWas)
{
    CDDriveSelect *chooser = open({QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr1/")});
    ASSERT_TRUE(chooser);
    chooser->DriveList->setFocus();
    QTest::keyClick(chooser->DriveList, Qt::Key_Down);
    EXPECT_EQ(chooser->DriveList->currentText(), QStringLiteral("sr1"));
    QTest::keyClick(chooser->DriveList, Qt::Key_Return);
    EXPECT_TRUE(closed());
    EXPECT_EQ(entry(), QStringLiteral("/dev/sr1")) << "an empty drive is listed and chosen all the same";
    EXPECT_FALSE(CdDriveCancelled);

    DriveEntry = FileSystem->Drives().front();
    chooser = open({QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr1/")});
    ASSERT_TRUE(chooser);
    QTest::keyClick(chooser->DriveList, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(CdDriveCancelled);
    EXPECT_EQ(entry(), QStringLiteral("/"));

    chooser = open({QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr1/")});
    ASSERT_TRUE(chooser);
    QTest::mouseClick(chooser->CancelButton, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(CdDriveCancelled);
    EXPECT_EQ(entry(), QStringLiteral("/"));
}

TEST_F(CDDriveSelectTest, KeysClicksAndFocusChangesStartTheWaitAgain)
{
    CDDriveSelect *chooser = open({QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr1/")});
    ASSERT_TRUE(chooser);
    chooser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
    chooser->okButton->setFocus();
    support::Settle(100);
    const auto waitedAndRestarted = [&](const char *what, const std::function<void()> &act) {
        support::Settle(700);
        EXPECT_LT(chooser->Timer1->remainingTime(), 6500) << what;
        act();
        EXPECT_FALSE(closed()) << what;
        EXPECT_GT(chooser->Timer1->remainingTime(), 6800) << what;
    };
    waitedAndRestarted("a key", [&] { QTest::keyClick(chooser->okButton, Qt::Key_A); });
    waitedAndRestarted("a key held down", [&] {
        // The window system's repeats: one press after another, then one release.
        for (int i = 0; i < 5; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), i > 0);
            press.setTimestamp(ulong(1000 + 30 * i));
            QCoreApplication::sendEvent(chooser->okButton, &press);
        }
        QTest::keyRelease(chooser->okButton, Qt::Key_B);
    });
    waitedAndRestarted("the focus moving", [&] { chooser->CancelButton->setFocus(); });
    waitedAndRestarted("a click on the list", [&] { chooser->DriveList->activated(0); });
    waitedAndRestarted("a click on the window",
                       [&] { QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(65, 45)); });
}

TEST_F(CDDriveSelectTest, AChoiceAmongListedDrivesAndOneGoneBeforeOk)
{
    CDDriveSelect *chooser =
        open({QStringLiteral("/dev/sr1/"), QStringLiteral("/dev/sr2/"), QStringLiteral("/dev/sr2")});
    ASSERT_TRUE(chooser);
    EXPECT_EQ(names(chooser), (QStringList{QStringLiteral("sr1"), QStringLiteral("sr2")})) << "a drive listed twice";
    chooser->DriveList->setCurrentIndex(1);
    chooser->okButton->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(entry(), QStringLiteral("/dev/sr2"));
    EXPECT_FALSE(CdDriveCancelled);

    // The chosen drive went before OK: DriveEntry stays, as after a cancel.
    const std::shared_ptr<Drive> before = DriveEntry;
    chooser = open({QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr1/")});
    ASSERT_TRUE(chooser);
    chooser->DriveList->setCurrentIndex(1);
    source->list.erase(source->list.begin() + 2);
    chooser->okButton->click();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(CdDriveCancelled);
    EXPECT_EQ(DriveEntry, before);

    // A chosen path that is a fixed disk now is no CD drive either.
    chooser = open({QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr2/")});
    ASSERT_TRUE(chooser);
    chooser->DriveList->setCurrentIndex(1);
    source->list.back().type = drivetype::Fixed;
    chooser->okButton->click();
    EXPECT_TRUE(CdDriveCancelled);
    EXPECT_EQ(DriveEntry, before);
}

TEST_F(CDDriveSelectTest, ShownModalItAnswersItsCaller)
{
    CdDrives = {QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr2/")};
    CdDriveCount = 2;
    ui::Form *form = Windows().CDDriveSelect().form();
    ASSERT_TRUE(form);
    QTimer::singleShot(200, [this] {
        if (CDDriveSelect *chooser = windows.chooser.window()) {
            chooser->DriveList->setCurrentIndex(1);
            QTest::keyClick(chooser->DriveList, Qt::Key_Return);
        }
    });
    form->Show(true);
    EXPECT_TRUE(closed());
    EXPECT_EQ(entry(), QStringLiteral("/dev/sr2"));
    // The next chooser is a new one.
    ui::Form *next = Windows().CDDriveSelect().form();
    ASSERT_TRUE(next);
    EXPECT_EQ(windows.chooser.window()->DriveList->currentIndex(), 0);
}

} // namespace
