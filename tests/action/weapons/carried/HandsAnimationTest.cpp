#include "tests/core/CoreFixture.h"

#include "action/units/contracts/AnimationType.h"
#include "action/weapons/carrier/HandsAnimation.h"
#include "action/weapons/carrier/AnimationClips.h"
#include "core/bus/MessageParameters.h"
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

using namespace Qorv;

namespace {

// A first-person weapon whose clip player knows Idle, Reload and Fire clips; the hands list Idle
// (on layer 1) and Reload only.
class HandsAnimationTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        Engine::SceneObject* weapon = world.CreateObject("Hands");
        player = weapon->AddComponent<Engine::Animation>();
        player->SetPlayAutomatically(false);
        for (const char* clip : {"Idle", "Reload", "Fire"}) player->AddClip(clip, 1.0f, false);
        hands = weapon->AddComponent<HandsAnimation>();
        hands->clips = {AnimationClips{"idle", 1, HandsAnimationType::Idle, {"Idle"}},
                        AnimationClips{"reload", 0, HandsAnimationType::Reload, {"Reload"}}};
        hands->Init();
        Step();
    }

    Engine::Animation* player = nullptr;
    HandsAnimation* hands = nullptr;
};

TEST_F(HandsAnimationTest, IdlePlaysOnItsLayerFromTheStart) {
    EXPECT_TRUE(player->IsPlaying("Idle"));
    EXPECT_EQ(player->State("Idle")->layer, 1);
    EXPECT_EQ(player->State("Reload")->layer, 0);
}

TEST_F(HandsAnimationTest, ARequestPlaysItsClipAQuarterSecondLater) {
    // The weapon's reload request carries an animator kind, no hands kind: it plays Reload.
    hands->Reaction(Message::AnimationRequest, {AnimationType::Reload, true});
    Step(14);
    EXPECT_FALSE(player->IsPlaying("Reload"));
    Step(2);
    EXPECT_TRUE(player->IsPlaying("Reload"));

    // A kind without clips plays nothing.
    hands->Reaction(Message::AnimationRequest, {HandsAnimationType::Fire});
    Step(30);
    EXPECT_FALSE(player->IsPlaying("Fire"));
}

} // namespace
