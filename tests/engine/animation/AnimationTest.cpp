/*
 * Drives the clip player through whole world frames of 0.1 s and checks which clips play, how far
 * they are and how much they weigh. The fixture gives one unit four clips, three on the default
 * layer and a reload moved to layer 1, so that one test can see clips replace each other and run
 * side by side. Calls such as Play act at once, while times and fades move only as the world
 * steps.
 */
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <string>

namespace EngineTest {

class AnimationTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    Engine::World world;
    Engine::SceneObject* unit = world.CreateObject("Unit");
    Engine::Animation* animation = unit->AddComponent<Engine::Animation>();

    void SetUp() override {
        animation->AddClip("idle", 2.0f, true);
        animation->AddClip("walk", 1.0f, true);
        animation->AddClip("run", 0.5f, true);
        animation->AddClip("reload", 0.4f, false);
        // Without a layer of its own the reload would stop the walk.
        animation->State("reload")->layer = 1;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.1);
    }
    float Weight(const char* clip) const { return animation->State(clip)->weight; }
};

TEST_F(AnimationTest, PlayReplacesTheClipsOfItsLayerAndClipsWithoutLoopEnd) {
    EXPECT_FALSE(animation->IsPlaying());
    ASSERT_TRUE(animation->Play("walk"));
    Step(3);
    EXPECT_NEAR(animation->State("walk")->time, 0.3f, 1e-5f);
    // Another layer plays on beside it; a clip without loop stops at its end.
    animation->Play("reload");
    Step(2);
    EXPECT_TRUE(animation->IsPlaying("walk") && animation->IsPlaying("reload"));
    // The reload lasts 0.4 s: two frames bring it to 0.2, and the next three carry it past its
    // end.
    Step(3);
    EXPECT_FALSE(animation->IsPlaying("reload"));
    EXPECT_TRUE(animation->IsPlaying("walk"));
    // Playing a clip that plays goes on from its time; a new clip of the layer stops the old.
    animation->Play("walk");
    EXPECT_NEAR(animation->State("walk")->time, 0.8f, 1e-5f);
    Step(3);
    // The walk stood at 0.8 s, so three frames reach 1.1 and the 1 s loop leaves 0.1.
    EXPECT_NEAR(animation->State("walk")->NormalizedTime(), 0.1f, 1e-4f) << "looped";
    animation->Play("run");
    EXPECT_FALSE(animation->IsPlaying("walk"));
    EXPECT_EQ(Weight("run"), 1.0f);
    EXPECT_FALSE(animation->Play("swim"));
    EXPECT_FALSE(animation->Play("swim"));
    size_t lines = 0;
    for (const auto& e : log.Entries()) lines += e.text.find("no clip 'swim'") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsOverTheFade) {
    animation->Play("idle");
    animation->CrossFade("walk", 0.4f);
    // Each frame moves 0.1 / 0.4 = 0.25 of the weight, and the rows add up: after 1, 3 and 4
    // frames the walk weighs 0.25, 0.75 and 1.
    const struct {
        int frames;
        float idle, walk;
    } steps[] = {{1, 0.75f, 0.25f}, {2, 0.25f, 0.75f}, {1, 0.0f, 1.0f}};
    for (const auto& s : steps) {
        Step(s.frames);
        EXPECT_NEAR(Weight("walk"), s.walk, 1e-4f);
        if (s.idle > 0.0f) {
            EXPECT_NEAR(Weight("idle"), s.idle, 1e-4f);
        }
    }
    EXPECT_FALSE(animation->IsPlaying("idle")) << "faded out";
    EXPECT_TRUE(animation->IsPlaying("walk"));
    // No fade is a Play.
    animation->CrossFade("run", 0.0f);
    EXPECT_FALSE(animation->IsPlaying("walk"));
    EXPECT_EQ(Weight("run"), 1.0f);
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenThePlayerIsEnabled) {
    animation->SetDefaultClip("idle");
    EXPECT_FALSE(animation->IsPlaying());
    // Setting the default clip starts nothing by itself; it takes the switch from disabled to
    // enabled.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_TRUE(animation->Play());
}

} // namespace EngineTest
