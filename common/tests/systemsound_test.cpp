#include "common/SystemSound.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A beep player that notes where and when it plays and holds each beep
// until the test lets it go.
struct HeldBeeps {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::thread::id> threads;
    int started = 0;
    int finished = 0;
    int playing = 0;
    int mostAtOnce = 0;
    int released = 0;

    std::function<void()> player()
    {
        return [this] {
            std::unique_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
            const int mine = started++;
            mostAtOnce = std::max(mostAtOnce, ++playing);
            changed.notify_all();
            changed.wait(lock, [&] { return released > mine; });
            --playing;
            ++finished;
            changed.notify_all();
        };
    }
    void release(int count)
    {
        std::lock_guard lock(mutex);
        released += count;
        changed.notify_all();
    }
    // Waits until `what` holds (`atMost` at the most); answers whether it did.
    template <typename What>
    bool waitUntil(What what, std::chrono::milliseconds atMost = 2s)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, atMost, [&] { return what(); });
    }
};

TEST(SystemSound, BeepsPlayOneAfterTheOtherOnOneWorkerWhileTheCallerGoesOn)
{
    HeldBeeps beeps;
    SystemSoundOutput output(beeps.player());
    output.PlayBeep(BeepKind::Default);
    ASSERT_TRUE(beeps.waitUntil([&] { return beeps.started == 1; }));
    // The first beep is still playing: the next ones return at once and wait their turn.
    output.PlayBeep(BeepKind::Default);
    output.PlayBeep(BeepKind::Default);
    EXPECT_FALSE(beeps.waitUntil([&] { return beeps.started > 1; }, 100ms));

    beeps.release(3);
    ASSERT_TRUE(beeps.waitUntil([&] { return beeps.finished == 3; }));
    EXPECT_EQ(beeps.mostAtOnce, 1);
    ASSERT_EQ(beeps.threads.size(), 1u);
    EXPECT_NE(*beeps.threads.begin(), std::this_thread::get_id());

    // A beep after a quiet spell plays on the same worker.
    output.PlayBeep(BeepKind::Default);
    beeps.release(1);
    ASSERT_TRUE(beeps.waitUntil([&] { return beeps.finished == 4; }));
    EXPECT_EQ(beeps.threads.size(), 1u);
}

TEST(SystemSound, ABurstOfBeepsIsCutToTheOnePlayingAndAFewWaiting)
{
    HeldBeeps beeps;
    SystemSoundOutput output(beeps.player());
    output.PlayBeep(BeepKind::Default);
    ASSERT_TRUE(beeps.waitUntil([&] { return beeps.started == 1; }));
    for (int i = 0; i < 20; ++i)
        output.PlayBeep(BeepKind::Default);
    beeps.release(100);
    ASSERT_TRUE(beeps.waitUntil([&] { return beeps.finished == 1 + SystemSoundOutput::MaxWaiting; }));
    EXPECT_FALSE(beeps.waitUntil([&] { return beeps.started > 1 + SystemSoundOutput::MaxWaiting; }, 100ms));
}

TEST(SystemSound, GoingAwayWaitsForTheBeepPlayingAndDropsTheRest)
{
    HeldBeeps beeps;
    std::thread later;
    {
        SystemSoundOutput output(beeps.player());
        output.PlayBeep(BeepKind::Default);
        ASSERT_TRUE(beeps.waitUntil([&] { return beeps.started == 1; }));
        output.PlayBeep(BeepKind::Default);
        output.PlayBeep(BeepKind::Default);
        later = std::thread([&] {
            std::this_thread::sleep_for(50ms);
            beeps.release(100);
        });
    } // the output is gone only once its worker has finished
    {
        std::lock_guard lock(beeps.mutex);
        EXPECT_EQ(beeps.finished, 1);
        EXPECT_EQ(beeps.started, 1);
    }
    later.join();
}

TEST(SystemSound, AnOutputThatNeverBeepedGoesAwayAtOnce)
{
    bool played = false;
    {
        SystemSoundOutput output([&] { played = true; });
    }
    EXPECT_FALSE(played);
}

} // namespace
