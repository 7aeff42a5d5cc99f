/*
 * Checks frame time, wall-clock time and random numbers, each reached through static functions.
 * The frame time tests step a World and read the results through Time, which answers for the
 * current world. WallClock and Random draw on a replaceable source shared by the process, so the
 * tests that replace one also restore it. Random tests fix the seed first, to make their draws
 * repeatable.
 */
#include "engine/IRandomSource.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace {

using Engine::ManualClock;
using Engine::Random;
using Engine::Time;
using Engine::WallClock;
using Engine::World;

TEST(FrameTime, StepAdvancesScaledAndUnscaledTime) {
    struct StepCase {
        double dt;
        double scale; // set before the step
    };
    struct Case {
        const char* name;
        std::vector<StepCase> steps;
        // The first two are totals over the steps, and the deltas are those of the last step.
        double time, unscaled, delta, unscaledDelta;
        int64_t frames;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For "half speed", two steps of 1.0 at scale 0.5 give 0.5 + 0.5 = 1.0 scaled and 2.0 unscaled
    // seconds. A scale that is negative or NaN stops scaled time alone, while such a frame time
    // stops both.
    const Case cases[] = {
        {"plain", {{0.5, 1.0}, {0.25, 1.0}}, 0.75, 0.75, 0.25, 0.25, 2},
        {"half speed", {{1.0, 0.5}, {1.0, 0.5}}, 1.0, 2.0, 0.5, 1.0, 2},
        {"paused", {{1.0, 1.0}, {1.0, 0.0}}, 1.0, 2.0, 0.0, 1.0, 2},
        {"negative scale counts as paused", {{1.0, -2.0}}, 0.0, 1.0, 0.0, 1.0, 1},
        {"NaN scale counts as paused", {{1.0, nan}}, 0.0, 1.0, 0.0, 1.0, 1},
        {"negative frame time counts as zero", {{-1.0, 1.0}}, 0.0, 0.0, 0.0, 0.0, 1},
        {"NaN frame time counts as zero", {{nan, 1.0}}, 0.0, 0.0, 0.0, 0.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        // A new world for each case, so that totals and the frame count start at zero.
        World world;
        for (const auto& s : c.steps) {
            // Set before the step, because Step applies the scale in force when it is called.
            world.SetTimeScale(s.scale);
            world.Step(s.dt);
        }
        EXPECT_DOUBLE_EQ(Time::Now(), c.time);
        EXPECT_DOUBLE_EQ(Time::UnscaledNow(), c.unscaled);
        EXPECT_DOUBLE_EQ(Time::DeltaTime(), c.delta);
        EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), c.unscaledDelta);
        // A frame is counted even when no time passes in it.
        EXPECT_EQ(Time::FrameCount(), c.frames);
        EXPECT_EQ(world.GetTime().frameCount, c.frames);
    }
}

TEST(FrameTime, StaticsFollowTheCurrentWorld) {
    // Without a world the statics still answer: zero times and a scale of 1.
    EXPECT_EQ(World::Current(), nullptr);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Now(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0);
    Time::SetTimeScale(3.0); // no world: nothing to change
    World world;
    Time::SetTimeScale(2.0);
    EXPECT_EQ(world.GetTime().timeScale, 2.0);
    world.Step(0.5);
    // 0.5 seconds at scale 2.0.
    EXPECT_EQ(Time::Now(), 1.0);
    // A negative scale is stored as 0, so reading it back does not give -1.0.
    Time::SetTimeScale(-1.0);
    EXPECT_EQ(Time::TimeScale(), 0.0);
}

TEST(WallClockTest, SystemClockByDefaultAndManualClocksNest) {
    const double system = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Both read the system clock, moments apart. The 5 seconds leave room for a slow run.
    EXPECT_NEAR(WallClock::Now(), system, 5.0);
    {
        ManualClock outer(1000.0);
        EXPECT_EQ(WallClock::Now(), 1000.0);
        outer.Advance(3600.0 * 5);
        EXPECT_EQ(WallClock::Now(), 1000.0 + 18000.0);
        {
            ManualClock inner(5.5);
            EXPECT_EQ(WallClock::Now(), 5.5);
        }
        // The inner clock's end hands control back to the outer one, which kept its advance: 1000
        // + 5 * 3600 = 19000.
        EXPECT_EQ(WallClock::Now(), 19000.0);
        outer.Set(42.25);
        EXPECT_EQ(WallClock::Now(), 42.25);
    }
    EXPECT_NEAR(WallClock::Now(), system, 5.0);

    WallClock::SetSource([] { return 7.0; });
    EXPECT_EQ(WallClock::Now(), 7.0);
    // An empty function brings back the system clock.
    WallClock::SetSource({});
    EXPECT_NEAR(WallClock::Now(), system, 5.0);
}

TEST(RandomTest, IntegerRangeExcludesTheTop) {
    Random::Seed(7);
    struct Case {
        int min, max;
    };
    // The last range spans 2^32 - 1 values, more than an int can hold, so the width must be
    // computed in a wider type.
    for (const Case c : {Case{0, 2}, Case{-3, 3}, Case{5, 6}, Case{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The widths here are 2, 6 and 1, small enough for 2000 draws to hit each value. The
        // subtraction is done in long long because the widest range would overflow an int.
        if (static_cast<long long>(c.max) - c.min <= 6) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
        }
    }
    // An empty or reversed integer range gives its lower argument instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(RandomTest, FloatRangeCanGiveBothEnds) {
    Random::Seed(11);
    // Two neighbouring floats: a draw that could never reach the top would give only the bottom.
    const float low = 1.0f;
    const float high = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    // With no float between the two, each draw must land on one end, and 200 draws are plenty to
    // see both.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(low, high));
    EXPECT_EQ(seen, (std::set<float>{low, high}));

    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(-2.5f, 7.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 7.0f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    // Reversed float bounds still give a value between them, unlike the integer form, which
    // returns its first argument.
    const float swapped = Random::Range(5.0f, 1.0f);
    EXPECT_GE(swapped, 1.0f);
    EXPECT_LE(swapped, 5.0f);
}

TEST(RandomTest, SeedRepeatsAndSourcesAreReplaceable) {
    Random::Seed(99);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(99);
    std::vector<int> second;
    for (int i = 0; i < 10; ++i) second.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, second);

    // Answers that depend on the arguments in a fixed way show that each overload reaches the
    // source: 10 + 1 = 11 for integers, the top for floats.
    struct Scripted : Engine::IRandomSource {
        int Range(int min, int) override { return min + 1; }
        float Range(float, float max) override { return max; }
    } scripted;
    // The source is passed as a plain pointer to a local object, so it must be replaced before
    // this function ends.
    Engine::IRandomSource* previous = Random::SetSource(&scripted);
    EXPECT_EQ(Random::Range(10, 20), 11);
    EXPECT_EQ(Random::Range(0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Random::Range(10, 10), 10); // an empty range never reaches the source
    EXPECT_EQ(Random::SetSource(previous), &scripted);
    Random::SetSource(nullptr);
    // The scripted source would give 0 + 1 = 1 here; a real draw hits that about once in a
    // million.
    EXPECT_NE(Random::Range(0, 1000000), 1);
}

} // namespace
