// The boost effect: it plays while its timed boost runs, stops when the time is up (the checker
// gives the boost the one notice of its end), and goes back to the effects pool with the checker.

#include "tests/editions/idle_merge/hud/HudScreenFixture.h"

#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace QorvHudTest;

class BoostEffect : public HudScreen {
protected:
    /// A checker of the earning boost (30 s a go) on its own object, playing its effect at
    /// `at` (under the checker's object when at is nullptr), started.
    TimeBonusChecker* MakeChecker(SceneObject* at = nullptr) {
        SceneObject* object = world.CreateObject("Checker");
        object->SetActive(false);
        if (!at) at = world.CreateObject("EffectPlace", object);
        at->SetPosition(glm::vec3(10.0f, 20.0f, 0.0f));
        auto* checker = object->AddComponent<TimeBonusChecker>();
        checker->effectTransform.Reset(at);
        object->SetActive(true);
        Step();
        return checker;
    }
    DataTimeBonus& Earning() { return Boost("timeBonuses.earningsboost"); }
    int notices = 0;

    void SetUp() override {
        HudScreen::SetUp();
        Earning().OnChangedItem.Add([this] { ++notices; });
    }
};

TEST_F(BoostEffect, TheEffectPlaysWhileTheBoostRunsAndTheEndIsAnnouncedOnce) {
    TimeBonusChecker* checker = MakeChecker();
    ASSERT_EQ(Count(effects->played, 14), 1u) << "the effect of its id, made once";
    ASSERT_NE(checker->Effect(), nullptr);
    EXPECT_EQ(checker->Effect()->Owner()->Parent(), checker->effectTransform.Get());
    EXPECT_EQ(effects->positions.back(), glm::vec3(10.0f, 20.0f, 0.0f));
    EXPECT_FALSE(checker->Effect()->IsPlaying()) << "no boost runs";

    ASSERT_TRUE(Earning().Activate());
    EXPECT_TRUE(checker->Effect()->IsPlaying());
    StepFor(3.0);
    EXPECT_TRUE(checker->Effect()->IsPlaying());
    EXPECT_EQ(notices, 1) << "only the activation";

    clock.Advance(30.0);
    StepFor(1.1);
    EXPECT_FALSE(checker->Effect()->IsPlaying());
    EXPECT_EQ(notices, 2) << "one notice of the end";
    StepFor(5.0);
    EXPECT_EQ(notices, 2) << "and no more";

    ASSERT_TRUE(Earning().Activate());
    EXPECT_TRUE(checker->Effect()->IsPlaying()) << "a new run plays it again";
    EXPECT_EQ(Count(effects->played, 14), 1u);
}

TEST_F(BoostEffect, AHiddenCheckerSeesTheEndWhenItIsShownAgain) {
    TimeBonusChecker* checker = MakeChecker();
    ASSERT_TRUE(Earning().Activate());
    checker->Owner()->SetActive(false);
    clock.Advance(60.0);
    StepFor(2.0);
    checker->Owner()->SetActive(true);
    Step();
    EXPECT_FALSE(checker->Effect()->IsPlaying());
}

TEST_F(BoostEffect, TheEffectGoesBackToThePoolWithTheChecker) {
    // Played elsewhere: handed back. Played under the checker's own object: it goes with it.
    SceneObject* place = world.CreateObject("Place");
    TimeBonusChecker* checker = MakeChecker(place);
    Engine::Ref<Engine::ParticleSystem> effect(checker->Effect());
    world.Destroy(checker->Owner());
    Step();
    EXPECT_EQ(Count(effects->pooled, 14), 1u);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Owner()->Parent(), effects->Owner());

    TimeBonusChecker* inside = MakeChecker();
    Engine::Ref<Engine::ParticleSystem> own(inside->Effect());
    world.Destroy(inside->Owner());
    Step();
    EXPECT_EQ(Count(effects->pooled, 14), 1u);
    EXPECT_FALSE(own);
}

} // namespace
