// The target game's window over a real picture: the picture fitted, shots
// as clicks that hit, miss and are ignored after ten, holes only in the
// shown copy (the file's bytes stay), the invalid-picture image for a file
// that cannot be read, and its keys. The magnifier where no screen can be
// taken (its pictures are tested under X: magnifier_x11_test).
#include "common/Paths.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/Magnifier.h"
#include "quorvane/Target.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/Files.h"
#include "tests/support/RecordedKeys.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class TargetTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    support::RecordedKeys keys;
    QString picture;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        LoadExtensionLists();
        CurrentFolder = folder.path();
        QImage image(1200, 600, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 255));
        picture = folder.filePath(QStringLiteral("sky.png"));
        ASSERT_TRUE(image.save(picture));
        PictureFiles = {QStringLiteral("sky.png"), QStringLiteral("broken.jpg"), QString()};
        support::WriteFile(folder.filePath(QStringLiteral("broken.jpg")), "not a picture");
    }

    // The window at list entry `index`, its bull's-eye placed by draws of 0.
    std::unique_ptr<quorvane::Target> open(int index)
    {
        SelectedPicture = index;
        auto target = std::make_unique<quorvane::Target>();
        target->setRandom([](int) { return 0; });
        target->Load();
        target->Show();
        return target;
    }
    static void shoot(quorvane::Target &t, QPoint at) { QTest::mouseClick(t.Picture1, Qt::LeftButton, {}, at); }
};

} // namespace

TEST_F(TargetTest, ShotsHitMissAndEndAfterTenWhileTheFileStays)
{
    const QByteArray before = support::ContentsOf(picture);
    auto t = open(0);
    const QImage &shown = t->Shown();
    // Fitted into the window: wider than high, as the picture.
    EXPECT_EQ(shown.width(), 2 * shown.height());
    EXPECT_LE(shown.width(), t->Picture1->parentWidget()->width());
    EXPECT_EQ(t->Game().Centre(), QPoint(quorvane::Target::BullsEyeRadius, quorvane::Target::BullsEyeRadius));
    const QPoint centre = t->Game().Centre();
    shoot(*t, centre);
    shoot(*t, centre + QPoint(10, 10));
    shoot(*t, centre + QPoint(100, 100));
    EXPECT_EQ(t->Game().Hits(), 2);
    EXPECT_EQ(t->ScoreLabel->caption(), QStringLiteral("Hits: 2 of 3"));
    // A hole shows on the copy on screen.
    EXPECT_EQ(QColor(t->Picture1->picture().pixel(centre + QPoint(100, 100))), QColor(Qt::black));
    support::SaveSnapshot(t.get(), QStringLiteral("quorvane_target"));
    const QPoint far(shown.width() - 5, shown.height() - 5);
    for (int i = 3; i < 10; ++i)
        shoot(*t, far);
    shoot(*t, centre);
    EXPECT_EQ(t->Game().Shots(), 10) << "the 11th shot is ignored";
    EXPECT_TRUE(t->ScoreLabel->caption().startsWith(QStringLiteral("Hits: 2 of 10")));
    EXPECT_EQ(support::ContentsOf(picture), before);

    t->newGameButton->click();
    EXPECT_EQ(t->Game().Shots(), 0);
    EXPECT_EQ(t->ScoreLabel->caption(), QStringLiteral("Hits: 0 of 0"));
    t->Unload();
}

TEST_F(TargetTest, AnUnreadablePictureIsPlayedOnTheInvalidPictureAndKeysAreShared)
{
    auto t = open(1);
    EXPECT_FALSE(t->Shown().isNull());
    EXPECT_TRUE(t->Timer1->isActive());
    shoot(*t, t->Game().Centre());
    EXPECT_EQ(t->Game().Hits(), 1);
    QTest::keyClick(t->newGameButton, Qt::Key_F2);
    EXPECT_EQ(keys.keys, QStringList{QStringLiteral("Target 113 0 1 0")});
    t->Unload();
}

TEST(MagnifierOffscreen, SaysTheScreenCannotBeMagnifiedAndCloses)
{
    support::RecordedMessages messages;
    quorvane::Magnifier magnifier;
    magnifier.Load();
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The screen cannot be magnified on this desktop.")});
    EXPECT_FALSE(magnifier.Timer1->isActive());
    QTest::qWait(20);
    EXPECT_FALSE(magnifier.isLoaded());
}
