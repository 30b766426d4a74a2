#include "common/Background.h"
#include "common/CleaningMessage.h"
#include "common/CopyMessage.h"
#include "common/DeleteMessage.h"
#include "common/LoadingMessage.h"
#include "common/ProgramServices.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/GraphicControls.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FakeServices : public ProgramServices {
public:
    QSize main, thumbnails;
    struct Key {
        QWidget *window;
        int keyCode, shift;
        bool unloadOnF2, refreshTree;
    };
    QList<Key> keys;

    QSize MainFormSize() const override { return main; }
    QSize ThumbnailsSize() const override { return thumbnails; }
    void HandleShortcutKey(QWidget *window, int keyCode, int shift, bool unloadOnF2, bool refreshTree) override
    {
        keys.append({window, keyCode, shift, unloadOnF2, refreshTree});
    }
};

class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override { SetProgramServices(&services); }
    void TearDown() override { SetProgramServices(nullptr); }
    FakeServices services;
};

struct NoticeCase {
    const char *name;
    std::function<std::unique_ptr<BusyNotice>()> make;
    int width;
    const char *text;
    int labelLeft, labelWidth;
    bool onMain; // placed against the main window, 300 twips above its centre
};

const NoticeCase noticeCases[] = {
    {"loading", [] { return std::make_unique<LoadingMessage>(); }, 3675, "Loading Thumbnails", 135, 3420, false},
    {"copy", [] { return std::make_unique<CopyMessage>(); }, 2610, "Updating List", 135, 2340, true},
    {"delete", [] { return std::make_unique<DeleteMessage>(); }, 2490, "Deleting File", 150, 2220, true},
    {"cleaning", [] { return std::make_unique<CleaningMessage>(); }, 4515, "Clearing Browser History", 135, 4260,
     false},
};

} // namespace

TEST_F(NoticesTest, EachNoticeShowsItsRedLineOnTheGradient)
{
    for (const NoticeCase &c : noticeCases) {
        SCOPED_TRACE(c.name);
        auto notice = c.make();
        notice->Load();
        notice->Show();
        support::SaveSnapshot(notice.get(), QStringLiteral("notice_%1").arg(c.name));
        EXPECT_EQ(notice->Width(), c.width);
        EXPECT_EQ(notice->Height(), 750);
        EXPECT_TRUE(notice->windowFlags().testFlag(Qt::FramelessWindowHint));
        const ui::LabelControl &label = *notice->Label1;
        EXPECT_EQ(label.caption(), QString::fromLatin1(c.text));
        EXPECT_EQ(label.left(), c.labelLeft);
        EXPECT_EQ(label.top(), 150);
        EXPECT_EQ(label.width(), c.labelWidth);
        EXPECT_EQ(label.height(), 495);
        EXPECT_EQ(label.alignment(), ui::LabelControl::Center);
        EXPECT_FALSE(label.backOpaque());
        EXPECT_EQ(label.font().pointSizeF(), 18);
        EXPECT_FALSE(label.font().bold());

        // White at the top to black at the bottom, with red text in the middle of the label.
        const QImage image = notice->grab().toImage();
        EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0xFCFCFCu);
        EXPECT_LT(qRed(image.pixel(1, image.height() - 1)), 16);
        int red = 0;
        const QRect area = label.pixelBounds();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                red += p.red() > 200 && p.green() < 60 && p.blue() < 60;
            }
        EXPECT_GT(red, 20);
        // The text is centred in the label.
        int first = image.width(), last = -1;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const QColor p = image.pixelColor(x, y);
                if (p.red() > 200 && p.green() < 60) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        EXPECT_NEAR(first - area.left(), area.right() - last, 3);
    }
}

TEST_F(NoticesTest, EachNoticeIsPlacedAgainstItsWindow)
{
    struct Sizes {
        QSize main, thumbnails;
    };
    const Sizes sizes[] = {
        {QSize(12000, 9000), QSize(10500, 7500)},
        // Reference windows smaller than the notices: negative Top and Left, still shown.
        {QSize(1500, 300), QSize(1200, 450)},
    };
    for (const Sizes &s : sizes) {
        services.main = s.main;
        services.thumbnails = s.thumbnails;
        for (const NoticeCase &c : noticeCases) {
            SCOPED_TRACE(c.name);
            auto notice = c.make();
            notice->Load();
            notice->Show();
            const QSize reference = c.onMain ? s.main : s.thumbnails;
            const double top = (reference.height() - 750) / 2.0 - (c.onMain ? 300 : 0);
            const double left = (reference.width() - c.width) / 2.0;
            EXPECT_NEAR(notice->Top(), top, 15);
            EXPECT_NEAR(notice->Left(), left, 15);
            EXPECT_TRUE(notice->isVisible());
            notice->Unload();
            EXPECT_FALSE(notice->isVisible());
        }
    }
}

TEST_F(NoticesTest, BackdropIsDarkAndPassesEveryKeyToTheShortcutHandler)
{
    Background backdrop;
    backdrop.Move(0, 0, 3000, 2250);
    backdrop.Show();
    EXPECT_TRUE(backdrop.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(backdrop.grab().toImage().pixel(20, 20) & 0xFFFFFF,
              ToQColor(ResolveColour(SystemColour::WindowText)).rgb() & 0xFFFFFF);

    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F7, Qt::NoModifier},
        {Qt::Key_Escape, Qt::ShiftModifier},
        {Qt::Key_F, Qt::ControlModifier},
    };
    for (const auto &[key, modifiers] : keys)
        QTest::keyClick(&backdrop, key, modifiers);
    // Shift and Ctrl go the same way, as keys of their own.
    EXPECT_EQ(services.keys.size(), 5);
    services.keys.removeIf(
        [](const FakeServices::Key &k) { return k.keyCode == vk::Shift || k.keyCode == vk::Control; });
    ASSERT_EQ(services.keys.size(), 3);
    EXPECT_EQ(services.keys[0].window, &backdrop);
    EXPECT_EQ(services.keys[0].keyCode, vk::F1 + 6);
    EXPECT_EQ(services.keys[0].shift, 0);
    EXPECT_FALSE(services.keys[0].unloadOnF2);
    EXPECT_FALSE(services.keys[0].refreshTree);
    EXPECT_EQ(services.keys[1].keyCode, vk::Escape);
    EXPECT_EQ(services.keys[1].shift, vk::ShiftMask);
    EXPECT_EQ(services.keys[2].keyCode, vk::KeyA + 5);
    EXPECT_EQ(services.keys[2].shift, vk::CtrlMask);
}
