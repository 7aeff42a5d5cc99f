// The level-up window's bars: which ranks make a bar, which bar a level shows, and how full it is.

#include "core/files/ReferenceType.h"
#include "data/reference/ReferenceRank.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/progression/WindowLevelUpTessark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Qorv;

// Ranks 1 to top; the levels in gems pay 5 gems, the others upgrade points only.
struct Ladder {
    // Shared owners of the ranks: Pointers() hands out raw pointers into this list, so a ladder
    // has to outlive whatever uses them.
    std::vector<std::shared_ptr<ReferenceRank>> ranks;

    Ladder(int top, const std::vector<int>& gems) {
        for (int level = 1; level <= top; ++level) {
            auto rank = std::make_shared<ReferenceRank>();
            rank->SetLevel(level);
            auto reward = std::make_shared<ReferenceRewardUniversal>();
            reward->SetResourceType(ReferenceType::Resources);
            // Each rank gets one reward of the same amount, so the resource id alone tells a gem
            // rank from the rest.
            const bool paysGems = std::find(gems.begin(), gems.end(), level) != gems.end();
            reward->SetResourceId(paysGems ? "resources.gems" : "resources.premium");
            reward->SetAmount(5.0);
            rank->SetRewardResources({reward});
            ranks.push_back(rank);
        }
    }
    // The order is reversed in the returned copy only; ranks stays ascending, so one ladder can
    // serve both orders.
    std::vector<IRank*> Pointers(bool reversed = false) const {
        std::vector<IRank*> out;
        for (const auto& rank : ranks) out.push_back(rank.get());
        if (reversed) std::reverse(out.begin(), out.end());
        return out;
    }
};

// A key holds the bar's start level, then up to three step levels, with 0 for a step that is
// missing: {9, 12, 0, 0} starts at 9 and has the one step 12. The keys keep the bars' order, so
// comparing them checks that order too.
std::vector<glm::vec4> Keys(const WindowLevelUpTessark::Intervals& intervals) {
    std::vector<glm::vec4> out;
    for (const auto& [key, interval] : intervals) out.push_back(key);
    return out;
}

TEST(LevelUpIntervals, GemRanksAreTheStepsThreeToABarAndTheThirdStartsTheNext) {
    const struct {
        const char* what;
        int top;
        std::vector<int> gems;
        std::vector<glm::vec4> bars;
    } cases[] = {
        {"gems at 3, 6, 9, 12", 12, {3, 6, 9, 12}, {{1, 3, 6, 9}, {9, 12, 0, 0}}},
        {"gems at every rank", 7, {2, 3, 4, 5, 6, 7}, {{1, 2, 3, 4}, {4, 5, 6, 7}, {7, 0, 0, 0}}},
        {"gems at one rank", 5, {4}, {{1, 4, 0, 0}}},
        {"no gems at all: the start alone", 5, {}, {{1, 0, 0, 0}}},
        {"the third step of the last bar starts a bar of its own", 4, {2, 3, 4}, {{1, 2, 3, 4}, {4, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        const Ladder ladder(c.top, c.gems);
        // Exact comparison is fine here, as small whole levels are held exactly in floats.
        EXPECT_EQ(Keys(WindowLevelUpTessark::BuildIntervals(ladder.Pointers())), c.bars) << c.what;
        EXPECT_EQ(Keys(WindowLevelUpTessark::BuildIntervals(ladder.Pointers(true))), c.bars)
            << c.what << ": the ranks are sorted by level first";
    }
}

TEST(LevelUpIntervals, ALevelShowsTheFirstBarHoldingItAndTheBarFillsAThirdAStep) {
    // Ranks 13 and 14 pay no gems, so level 14 lies past the last step, 12.
    const Ladder ladder(14, {3, 6, 9, 12});
    const WindowLevelUpTessark::Intervals bars = WindowLevelUpTessark::BuildIntervals(ladder.Pointers());
    ASSERT_EQ(bars.size(), 2u);
    const struct {
        int64_t level;
        size_t bar;
        float fill;
    } cases[] = {
        {1, 0, 0.0f},
        {2, 0, (0.5f + 0.0f + 0.0f) / 3.0f},
        {5, 0, (1.0f + 2.0f / 3.0f + 0.0f) / 3.0f},
        {9, 0, 1.0f},                  // the shared rank: the bar built first, full
        {10, 1, (10.0f - 9.0f) / 3.0f},  // a bar of one step fills by that step alone
        {14, 1, 1.0f},                 // above every bar: the last bar
    };
    for (const auto& c : cases) {
        const RewardsInterval* chosen = WindowLevelUpTessark::ChooseInterval(bars, c.level);
        // Compared by address: the result points into bars, which must stay alive while it is
        // used.
        ASSERT_EQ(chosen, &bars[c.bar].second) << "level " << c.level;
        // Level 5 in the bar 1, 3, 6, 9: the first step is full, the second is (5 - 3) / (6 - 3) =
        // 2/3, the third empty, so the fill is 5/9. Level 14 in the bar 9, 12 would be 5/3 and is
        // held at 1.
        EXPECT_NEAR(WindowLevelUpTessark::GetFillAmount(chosen, c.level), c.fill, 1e-6f) << "level " << c.level;
    }
    EXPECT_EQ(WindowLevelUpTessark::ChooseInterval({}, 3), nullptr);
    EXPECT_EQ(WindowLevelUpTessark::GetFillAmount(nullptr, 3), 0.0f);
}

// The fill is divided by the steps a bar has, not by three: with steps 3 and 5, level 3 gives (1 +
// 0) / 2. A bar without steps has nothing to divide by and counts as full.
TEST(LevelUpIntervals, FillsOfBarsWithFewerSteps) {
    const struct {
        const char* what;
        std::vector<int> gems;
        int64_t level;
        float fill;
    } cases[] = {
        {"a start alone is a full bar", {}, 1, 1.0f},
        {"one step, half-way", {5}, 3, 0.5f},
        {"two steps, the first reached", {3, 5}, 3, 0.5f},
        {"two steps, past both", {3, 5}, 5, 1.0f},
    };
    for (const auto& c : cases) {
        const Ladder ladder(6, c.gems);
        // Kept in a variable because the chosen interval points into it.
        const auto bars = WindowLevelUpTessark::BuildIntervals(ladder.Pointers());
        EXPECT_NEAR(WindowLevelUpTessark::GetFillAmount(WindowLevelUpTessark::ChooseInterval(bars, c.level), c.level),
                    c.fill, 1e-6f)
            << c.what;
    }
    // With all three values equal, a plain ratio would be 0 / 0.
    EXPECT_EQ(WindowLevelUpTessark::GetIntervalPercent(4.0, 4.0, 4.0), 1.0f) << "a step of no width is reached";
    EXPECT_EQ(WindowLevelUpTessark::NormalizeValue(-0.5f), 0.0f);
    EXPECT_EQ(WindowLevelUpTessark::NormalizeValue(1.5f), 1.0f);
}

} // namespace
