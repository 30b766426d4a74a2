#include "controls/MouseHook.h"
#include "controls/MouseWheel.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

namespace {

void turn(QWidget *target, QPoint angleDelta)
{
    const QPointF at(10, 10);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(target, &e);
}

struct Host {
    Host()
    {
        form.resize(200, 200);
        form.show();
    }
    ui::Form form;
};

std::unique_ptr<MouseWheel> enabledWheel(QWidget *host, QList<int> *directions)
{
    auto wheel = std::make_unique<MouseWheel>(host);
    wheel->initNew();
    wheel->WheelMoved.connect([directions](int d) { *directions << d; });
    EXPECT_TRUE(wheel->setEnabled(true));
    return wheel;
}

} // namespace

TEST(MouseWheel, WholeNotchesTurnIntoDirectionsAndPartsOfANotchAddUp)
{
    struct Case {
        const char *what;
        QList<QPoint> deltas;
        QList<int> directions;
    };
    auto repeated = [](QPoint d, int n) { return QList<QPoint>(n, d); };
    const Case cases[] = {
        {"one notch away from the user", {{0, 120}}, {-1}},
        {"one notch toward the user", {{0, -120}}, {1}},
        {"two notches in one message", {{0, 240}}, {-2}},
        {"half a notch alone", {{0, 60}}, {}},
        {"two halves away", {{0, 60}, {0, 60}}, {-1}},
        {"two halves toward", {{0, -60}, {0, -60}}, {1}},
        {"eighths of a notch", repeated({0, 15}, 8), {-1}},
        {"eighths toward", repeated({0, -15}, 16), {1, 1}},
        {"a notch and a half, then the other half", {{0, 180}, {0, 60}}, {-1, -1}},
        {"turning back starts afresh", {{0, 90}, {0, -60}, {0, -60}}, {1}},
        {"sideways", {{120, 0}, {-240, 0}}, {}},
        {"diagonal counts the vertical part", {{120, -120}}, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        QList<int> directions;
        auto wheel = enabledWheel(&host.form, &directions);
        for (QPoint d : c.deltas)
            turn(&host.form, d);
        EXPECT_EQ(directions, c.directions);
    }
}

TEST(MouseWheel, OtherMouseMessagesRaiseNothing)
{
    Host host;
    QList<int> directions;
    auto wheel = enabledWheel(&host.form, &directions);
    QTest::mouseMove(&host.form, QPoint(30, 30));
    QTest::mouseClick(&host.form, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseDClick(&host.form, Qt::RightButton, {}, QPoint(40, 40));
    QTest::keyClick(&host.form, Qt::Key_Down);
    EXPECT_TRUE(directions.isEmpty());
}

TEST(MouseWheel, TwoInstancesEachRaiseOncePerMessageInSlotOrder)
{
    Host host;
    QStringList order;
    MouseWheel first(&host.form), second(&host.form);
    first.initNew();
    second.initNew();
    first.WheelMoved.connect([&](int d) { order << QStringLiteral("first %1").arg(d); });
    second.WheelMoved.connect([&](int d) { order << QStringLiteral("second %1").arg(d); });
    ASSERT_TRUE(first.setEnabled(true));
    ASSERT_TRUE(second.setEnabled(true));
    turn(&host.form, {0, -120});
    EXPECT_EQ(order, (QStringList{QStringLiteral("first 1"), QStringLiteral("second 1")}));

    // Either may go first: the one in the earlier slot is called first.
    first.setEnabled(false);
    second.setEnabled(false);
    ASSERT_TRUE(second.setEnabled(true));
    ASSERT_TRUE(first.setEnabled(true));
    order.clear();
    turn(&host.form, {0, 120});
    EXPECT_EQ(order, (QStringList{QStringLiteral("second -1"), QStringLiteral("first -1")}));
}

TEST(MouseWheel, EnabledAttachesDetachesAndIsStoredOnlyWhenOn)
{
    Host host;
    QStringList changes;
    QList<int> directions;
    auto wheel = std::make_unique<MouseWheel>(&host.form);
    wheel->PropertyChangedNotice.connect([&](const QString &key) { changes << key; });
    wheel->WheelMoved.connect([&](int d) { directions << d; });

    PropertyBag stored;
    stored.WriteProperty(QStringLiteral("Enabled"), true, false);
    wheel->load(stored);
    EXPECT_TRUE(wheel->Enabled());
    EXPECT_TRUE(wheel->attached());
    EXPECT_NE(MouseHook::HookHandle(MouseHook::WH_MOUSE), 0u);
    EXPECT_EQ(changes, QStringList{QStringLiteral("Enabled")});

    PropertyBag saved;
    wheel->save(saved);
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("Enabled")), QVariant(true));

    changes.clear();
    wheel->setEnabled(true);
    EXPECT_TRUE(changes.isEmpty());

    wheel->setEnabled(false);
    EXPECT_FALSE(wheel->attached());
    EXPECT_EQ(MouseHook::HookHandle(MouseHook::WH_MOUSE), 0u);
    EXPECT_EQ(changes, QStringList{QStringLiteral("Enabled")});
    turn(&host.form, {0, 120});
    EXPECT_TRUE(directions.isEmpty());
    saved.clear();
    wheel->save(saved);
    EXPECT_FALSE(saved.contains(QStringLiteral("Enabled")));

    // A control that goes away while enabled takes its hook with it.
    wheel->setEnabled(true);
    ASSERT_NE(MouseHook::HookHandle(MouseHook::WH_MOUSE), 0u);
    wheel.reset();
    EXPECT_EQ(MouseHook::HookHandle(MouseHook::WH_MOUSE), 0u);
    turn(&host.form, {0, 120});
}

TEST(MouseWheel, BeforeItsPropertiesAreSetUpItAttachesNothing)
{
    // The host's user mode is only known once the properties are initialised or read.
    Host host;
    MouseWheel wheel(&host.form);
    wheel.setEnabled(true);
    EXPECT_TRUE(wheel.Enabled());
    EXPECT_FALSE(wheel.attached());
}

namespace {
class RefusingHooks : public MouseHook::HookService {
public:
    quintptr install(int) override { return refuse ? 0 : ++installs; }
    int lastError() const override { return EPERM; }
    std::intptr_t callNext(quintptr, int, std::intptr_t, std::intptr_t) override { return 0; }
    void remove(quintptr) override {}
    bool refuse = true;
    quintptr installs = 0;
};
} // namespace

TEST(MouseWheel, AFailedAttachmentReachesTheCallerAndSwitchingOffAndOnRetries)
{
    RefusingHooks hooks;
    MouseHook::SetHookService(&hooks);
    {
        Host host;
        MouseWheel wheel(&host.form);
        wheel.initNew();
        MouseHook::HookError error;
        EXPECT_FALSE(wheel.setEnabled(true, &error));
        EXPECT_EQ(error.Number, int(0x80040419u));
        EXPECT_EQ(error.Source, QCoreApplication::applicationName() + QStringLiteral(".mHook"));
        EXPECT_EQ(error.Description, MouseHook::ApiErrorText(EPERM));
        EXPECT_TRUE(wheel.Enabled());
        EXPECT_FALSE(wheel.attached());

        hooks.refuse = false;
        EXPECT_TRUE(wheel.setEnabled(true));
        EXPECT_FALSE(wheel.attached());
        EXPECT_EQ(hooks.installs, 0u);

        wheel.setEnabled(false);
        EXPECT_TRUE(wheel.setEnabled(true));
        EXPECT_TRUE(wheel.attached());
        EXPECT_EQ(hooks.installs, 1u);
        wheel.setEnabled(false);
    }
    MouseHook::SetHookService(nullptr);
}
