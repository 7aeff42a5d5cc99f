// The counters of the board's HUD: the gold counter (a pulse, then the number, redrawn at most
// once a frame), the income per second of the sailing ships, and the boost badge.

#include "tests/editions/idle_merge/hud/HudScreenFixture.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/reference/ReferenceTimeBonus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QorvHudTest;
using QorvBoardTest::Free;
using QorvBoardTest::Sailing;
using QorvBoardTest::Ship;

std::string Money(double amount) { return ExtensionMethods::ToFormatNumber(amount); }
std::string Rate(double amount) { return ExtensionMethods::ToFormatRate(amount); }

// ---- the gold counter ----

TEST_F(HudScreen, GoldShowsWhenTheHudStartsAndAChangeShowsAfterThePulse) {
    gold->SetValue(250.0);
    OpenHud({Free(), Free(), Free(), Free()});
    EXPECT_EQ(GoldText(), Money(250.0));
    SceneObject* pulsed = Find<PanelGold>()->valueTransform.Get();
    ASSERT_NE(pulsed, nullptr);

    gold->Set(300.0);
    float largest = 1.0f;
    int framesShowingOld = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        largest = std::max(largest, pulsed->LocalScale().x);
        if (GoldText() == Money(250.0)) ++framesShowingOld;
    }
    EXPECT_NEAR(largest, PanelGold::PulseScale, 0.01f) << "the counter pulses";
    EXPECT_FLOAT_EQ(pulsed->LocalScale().x, 1.0f) << "and comes back to rest";
    // The pulse takes 0.16 s (about ten frames) before the number follows.
    EXPECT_GE(framesShowingOld, 9);
    EXPECT_LE(framesShowingOld, 14);
    EXPECT_EQ(GoldText(), Money(300.0));
}

TEST_F(HudScreen, GoldChangingTwiceInAFrameNeverShowsTheValueBetween) {
    gold->SetValue(250.0);
    OpenHud({Free(), Free(), Free(), Free()});
    gold->Set(300.0);
    gold->Set(400.0);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        if (shown.empty() || shown.back() != GoldText()) shown.push_back(GoldText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{Money(250.0), Money(400.0)}));
}

TEST_F(HudScreen, WithoutATweenServiceTheNumberFollowsAtOnce) {
    gold->SetValue(250.0);
    OpenHud({Free(), Free(), Free(), Free()});
    world.Destroy(tweens->Owner());
    Step();
    gold->Set(300.0);
    Step();
    EXPECT_EQ(GoldText(), Money(300.0));
}

// ---- the income per second ----

TEST_F(HudScreen, IncomeShowsTheSailingShipsPerSecond) {
    OpenHud({Ship(1), Ship(2), Ship(3), Free()});
    EXPECT_EQ(IncomeText(), "0/sec") << "no ship sails";

    Slot(0).SetState(UnitState::Busy);
    Step();
    const double one = slots.EarningInSecond();
    ASSERT_GT(one, 0.0);
    EXPECT_EQ(IncomeText(), Rate(one) + "/sec");

    // Two ships set sailing within one frame: the text shows both, not just the first change.
    Slot(1).SetState(UnitState::Busy);
    Slot(2).SetState(UnitState::Busy);
    Step();
    const double three = slots.EarningInSecond();
    ASSERT_GT(three, one);
    EXPECT_EQ(IncomeText(), Rate(three) + "/sec");
}

TEST_F(HudScreen, IncomeFollowsTheBoostsOfItsSummaries) {
    OpenHud({Sailing(2), Free(), Free(), Free()});
    const double plain = slots.EarningInSecond();
    EXPECT_EQ(IncomeText(), Rate(plain) + "/sec");

    // Speed +100 %, then earning +100 %: each doubles the income.
    ASSERT_TRUE(Boost("timeBonuses.speed").Activate());
    Step();
    EXPECT_EQ(IncomeText(), Rate(slots.EarningInSecond()) + "/sec");
    EXPECT_NEAR(slots.EarningInSecond(), 2.0 * plain, 1e-3);
    ASSERT_TRUE(Boost("timeBonuses.earningsboost").Activate());
    Step();
    EXPECT_NEAR(slots.EarningInSecond(), 4.0 * plain, 1e-3);
    EXPECT_EQ(IncomeText(), Rate(slots.EarningInSecond()) + "/sec");

    // The end of a boost has no notice of its own: the HUD's boost checker gives it.
    clock.Advance(31.0);
    StepFor(1.1);
    EXPECT_NEAR(slots.EarningInSecond(), 2.0 * plain, 1e-3);
    EXPECT_EQ(IncomeText(), Rate(slots.EarningInSecond()) + "/sec");
}

// ---- the boost badge ----

TEST_F(HudScreen, TheBadgeShowsTheSpeedMultiplierWhileItIsAboveOne) {
    struct Case {
        float speedBonus;
        const char* shown;
    };
    OpenHud({Free(), Free(), Free(), Free()});
    PanelBuff* badge = Find<PanelBuff>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->Owner()->ActiveSelf()) << "no boost runs: the multiplier is 1";

    auto* speed = designerBoosts.GetRef<ReferenceTimeBonus>("timeBonuses.speed");
    ASSERT_NE(speed, nullptr);
    // Two decimal places, an exact half to the even neighbour.
    for (const Case& c : {Case{1.0f, "x2"}, Case{0.5f, "x1.5"}, Case{0.125f, "x1.12"}, Case{2.375f, "x3.38"}}) {
        speed->Settings()->Item(SettingName::Speed)->current = c.speedBonus;
        Boost("timeBonuses.speed").Activate();
        Step();
        EXPECT_TRUE(badge->Owner()->ActiveSelf()) << c.speedBonus;
        EXPECT_EQ(badge->value->GetText(), c.shown) << c.speedBonus;
    }

    // The boost runs out (600 s at most): the badge goes.
    clock.Advance(601.0);
    StepFor(1.1);
    EXPECT_FALSE(badge->Owner()->ActiveSelf());
}

} // namespace
