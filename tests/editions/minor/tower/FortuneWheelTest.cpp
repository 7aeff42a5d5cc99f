// The fortune wheel: rewards aimed at skins not owned, the spin paid when it starts, the reward
// drawn by weight, the speed profile (speeding up, at least 3 s at full speed, slowing down,
// creeping at 0.7) and the landing on the drawn reward's sector, which is then paid.

#include "tests/editions/minor/tower/TowerDoubles.h"
#include "tests/editions/minor/tower/ZindleScene.h"

#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/reference/ReferenceRoulette.h"
#include "data/reference/ReferenceRoulettes.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/WindowFortuneZindle.h"

#include <algorithm>
#include <set>

using namespace Qorv;
using QorvTowerTest::ZindleScene;

namespace {

class ZindleWheel : public ZindleScene {
protected:
    void SetUp() override {
        Start();
        Long("longs.daily.days").Set(0);
        Request({Page::Base});
        wheel = Find<MABBEX::WindowFortuneZindle>();
    }
    ReferenceRoulette& Roulette() {
        return *ExtensionsBase::GetRef<ReferenceRoulette>(ReferenceType::Roulettes, "roulettes.main");
    }
    std::vector<std::string> Targets() {
        std::vector<std::string> out;
        for (const auto& reward : Roulette().Rewards().List()) out.push_back(reward->ResourceId());
        return out;
    }
    void Open() { Request({Page::Roulette, Page::Result}); }
    void SpinToTheEnd() {
        for (int i = 0; i < 60 * 30 && wheel->Spinning(); ++i) Step();
        ASSERT_FALSE(wheel->Spinning());
    }
    DataUnitZindle* Skin(const std::string& id) { return profile->Units().GetItem<DataUnitZindle>(id); }

    MABBEX::WindowFortuneZindle* wheel = nullptr;
};

TEST_F(ZindleWheel, TheRewardsAreAimedAtSkinsNotOwned) {
    Open();
    const std::vector<std::string> targets = Targets();
    // Seven skins are not owned (the first is the default): seven sectors show one each, the
    // eighth keeps its designer target.
    std::set<std::string> distinct(targets.begin(), targets.begin() + 7);
    EXPECT_EQ(distinct.size(), 7u);
    EXPECT_EQ(distinct.count("units.skin0"), 0u);
    // With every skin owned nothing is aimed again.
    for (DataUnitZindle* skin : profile->Units().Records()) skin->SetBought(true);
    Request({Page::Base});
    Open();
    EXPECT_EQ(Targets(), targets);
}

TEST_F(ZindleWheel, ASpinThatCannotBePaidDoesNotStart) {
    Gold().Set(149.0);
    Open();
    EXPECT_FALSE(At("Fortune", "Content/Spin")->ActiveInHierarchy());
    EXPECT_TRUE(At("Fortune", "Content/NeedGold")->ActiveInHierarchy());
    EXPECT_EQ(TextOf(At("Fortune", "Content/NeedGold/Missing/Amount")), "1");
    wheel->OnStartRotation();
    EXPECT_FALSE(wheel->Spinning());
    EXPECT_DOUBLE_EQ(Gold().Value(), 149.0);
}

TEST_F(ZindleWheel, TheSpinIsPaidAtItsStartAndLandsOnTheDrawnReward) {
    // Weights 30, 20, 15, 10, 10, 8, 5, 2 out of 100: a draw of 55 falls in the third sector.
    QorvTowerTest::FixedRandom random(0.55f);
    Gold().Set(150.0);
    Open();
    const std::string target = Roulette().Rewards().List()[2]->ResourceId();
    Press(Named("Spin"));
    EXPECT_TRUE(wheel->Spinning());
    EXPECT_DOUBLE_EQ(Gold().Value(), 0.0);
    // Both buttons are locked while it turns.
    EXPECT_FALSE(Named("Close")->GetComponent<Engine::UI::Button>()->Interactable());
    SpinToTheEnd();
    ASSERT_NE(wheel->LastReward(), nullptr);
    EXPECT_EQ(wheel->SectorOf(wheel->LastReward()), 2);
    EXPECT_EQ(wheel->CurentSector(), 2);
    EXPECT_TRUE(Skin(target)->Bought());

    const auto& trace = wheel->LastSpin();
    // Speeding up over 8 steps, 4 to 18 sectors a second; at least 3 s at 20; then down by 1 a
    // step (the first slower step comes at 20) to 1, then it creeps on at 0.7.
    const std::vector<float> start(trace.stepSpeeds.begin(), trace.stepSpeeds.begin() + 8);
    EXPECT_EQ(start, (std::vector<float>{4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_GE(trace.fullSpeedSeconds, 3.0);
    EXPECT_LT(trace.fullSpeedSeconds, 3.0 + 8.0 / 20.0 + 0.1);
    EXPECT_EQ(trace.reducePosition, 1);
    const auto lastFull = std::find(trace.stepSpeeds.rbegin(), trace.stepSpeeds.rend(), 20.0f);
    const std::vector<float> slowing(lastFull.base(), trace.stepSpeeds.end());
    ASSERT_GE(slowing.size(), 19u);
    for (size_t i = 0; i < 19; ++i) EXPECT_FLOAT_EQ(slowing[i], 19.0f - static_cast<float>(i)) << i;
    for (size_t i = 19; i < slowing.size(); ++i) EXPECT_FLOAT_EQ(slowing[i], 0.7f) << i;

    // A second later the congratulation page shows the reward and returns to the wheel.
    Seconds(1.1);
    EXPECT_EQ(ExtensionMethods::Get<Page>(heard.back().parameters, 0), Page::Congratulation);
    EXPECT_TRUE(Shown("Congratulation"));
    Press(At("Congratulation", "Content/Ok"));
    EXPECT_TRUE(Shown("Fortune"));
    EXPECT_TRUE(Named("Close")->GetComponent<Engine::UI::Button>()->Interactable());
}

TEST_F(ZindleWheel, ARewardInTheFirstSectorSlowsDownFromTheLast) {
    QorvTowerTest::FixedRandom random(0.0f);
    Gold().Set(150.0);
    Open();
    wheel->OnStartRotation();
    SpinToTheEnd();
    EXPECT_EQ(wheel->SectorOf(wheel->LastReward()), 0);
    EXPECT_EQ(wheel->LastSpin().reducePosition, 7);
    EXPECT_EQ(wheel->CurentSector(), 0);
}

TEST_F(ZindleWheel, WhileIdleTheSectorsBlinkInAlternation) {
    Open();
    auto lit = [this] {
        std::vector<bool> out;
        for (const auto& toggle : wheel->sectorToggles) out.push_back(toggle->IsOn());
        return out;
    };
    const std::vector<bool> first = lit();
    for (size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[i - 1]);
    Seconds(1.05);
    const std::vector<bool> second = lit();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i], second[i]);
}

} // namespace
