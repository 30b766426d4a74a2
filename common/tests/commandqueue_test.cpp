#include "common/CommandQueue.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(CommandQueue, ANewQueueCollectsUntilItIsLetGo)
{
    QStringList ran;
    CommandQueue queue([&](const QString &c) { ran << c; });
    queue.enqueue(QStringLiteral("a"));
    queue.enqueue(QStringLiteral("b"));
    queue.run();
    EXPECT_TRUE(ran.isEmpty());
    queue.setHeld(false);
    queue.run();
    EXPECT_EQ(ran, (QStringList{"a", "b"}));
    EXPECT_EQ(queue.waiting(), 0);
    queue.run();
    EXPECT_EQ(ran.size(), 2) << "nothing runs twice";
}

TEST(CommandQueue, ACommandWaitingForTheUserHoldsTheNextAndArrivalsKeepTheirOrder)
{
    CommandQueue *self = nullptr;
    QStringList ran;
    int depth = 0;
    int deepest = 0;
    CommandQueue queue([&](const QString &c) {
        deepest = std::max(deepest, ++depth);
        ran << c;
        if (c == QLatin1String("a")) {
            // As a message box would: events run, commands arrive and ask to run.
            self->enqueue(QStringLiteral("c"));
            self->run();
            self->enqueue(QStringLiteral("d"));
            self->run();
            ran << QStringLiteral("a done");
        }
        --depth;
    });
    self = &queue;
    queue.setHeld(false);
    queue.enqueue(QStringLiteral("a"));
    queue.enqueue(QStringLiteral("b"));
    queue.run();
    EXPECT_EQ(ran, (QStringList{"a", "a done", "b", "c", "d"}));
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(queue.dispatching());
}

TEST(CommandQueue, HoldingItInTheMiddleLeavesTheRestWaiting)
{
    CommandQueue *self = nullptr;
    QStringList ran;
    CommandQueue queue([&](const QString &c) {
        ran << c;
        if (c == QLatin1String("exit"))
            self->setHeld(true);
    });
    self = &queue;
    queue.setHeld(false);
    for (const char *c : {"a", "exit", "b"})
        queue.enqueue(QString::fromLatin1(c));
    queue.run();
    EXPECT_EQ(ran, (QStringList{"a", "exit"}));
    EXPECT_EQ(queue.waiting(), 1);
}
