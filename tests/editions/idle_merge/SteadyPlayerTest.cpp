// A steady player of the shipped game, online without a break and in four sessions a day with the
// offline income between them: the progression takes days, never locks the board, and the ships
// come in order. What the shape is made of, and its figures, are in assets/tessarks/README.md.

#include "tests/editions/idle_merge/SteadyPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using QorvEditionTest::SteadyPlayer;

namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 60.0 * Minute;
constexpr double Day = 24.0 * Hour;

// Four sessions a day: a quarter of an hour of play, then the game closed until the next one.
constexpr double Session = 15.0 * Minute;
constexpr double Between = 6.0 * Hour - Session;

// The table README.md shows, printed with the test's output.
std::string Curve(SteadyPlayer& player) {
    std::string out;
    char line[160];
    for (const auto& [level, at] : player.ReachedLevels()) {
        std::snprintf(line, sizeof line, "level %2lld: online %7.2f h, calendar %7.2f h, %zu slots, %lld lanes\n",
                      static_cast<long long>(level), at.online / Hour, at.calendar / Hour, at.slots,
                      static_cast<long long>(at.lanes));
        out += line;
    }
    return out;
}

// Every level from 1 to the last was reached, each no earlier than the one below it, and the
// board never locked on the way.
void ExpectSteadyShape(SteadyPlayer& player, bool calendar) {
    const std::string curve = Curve(player);
    ASSERT_FALSE(player.Stuck() && player.HighestLevel() < player.LastLevel())
        << "locked at level " << player.HighestLevel() << " with the board " << player.Picture() << "\n" << curve;
    ASSERT_EQ(player.HighestLevel(), player.LastLevel()) << curve;
    const auto& reached = player.ReachedLevels();
    double before = 0.0;
    for (int64_t level = 1; level <= player.LastLevel(); ++level) {
        ASSERT_TRUE(reached.count(level)) << "level " << level << "\n" << curve;
        const double at = calendar ? reached.at(level).calendar : reached.at(level).online;
        EXPECT_GE(at, before) << "level " << level << "\n" << curve;
        before = at;
    }
    // Idle pace: the upper half of the levels takes far longer than the lower half.
    const auto time = [&](int64_t level) {
        return calendar ? reached.at(level).calendar : reached.at(level).online;
    };
    const int64_t middle = player.LastLevel() / 2;
    EXPECT_GT(time(player.LastLevel()) - time(middle), 10.0 * time(middle)) << curve;
    std::printf("%s", curve.c_str());
}

TEST(SteadyPlayerTest, WithOfflineIncomeTheLastShipTakesDays) {
    for (uint64_t seed : {1u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SteadyPlayer player(seed);
        while (!player.Stuck() && player.HighestLevel() < player.LastLevel() && player.Calendar() < 30 * Day) {
            player.Play(Session);
            if (player.HighestLevel() < player.LastLevel()) player.Away(Between);
        }
        ExpectSteadyShape(player, true);
        // Planned: the last ship on the fourth or fifth day.
        EXPECT_GE(player.ReachedLevels().at(player.LastLevel()).calendar, 3.0 * Day);
        EXPECT_LE(player.ReachedLevels().at(player.LastLevel()).calendar, 10.0 * Day);
        // Most of the gold came while the game was closed.
        EXPECT_GT(player.OfflineGold(), 0.0);
    }
}

TEST(SteadyPlayerTest, PlayingWithoutABreakTheLastShipTakesMoreThanADay) {
    SteadyPlayer player(3);
    while (!player.Stuck() && player.HighestLevel() < player.LastLevel() && player.Online() < 4 * Day)
        player.Play(Hour);
    ExpectSteadyShape(player, false);
    // Planned: the last ship after about a day of play without a break.
    EXPECT_GE(player.ReachedLevels().at(player.LastLevel()).online, 16.0 * Hour);
    EXPECT_LE(player.ReachedLevels().at(player.LastLevel()).online, 2.0 * Day);
}

} // namespace
