// The camera kick: its rise and fall frame by frame, a new kick during one, and the steps
// stopping with their owner and with the kick itself.

#include "tests/core/CoreFixture.h"

#include "action/units/Recoil.h"
#include "engine/Behaviour.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Qorv::Recoil;

class CameraStandIn : public Engine::Behaviour {};

class RecoilTest : public QorvTest::CoreFixture {
protected:
    RecoilTest() {
        owner = Create<CameraStandIn>("Camera");
        Step(); // frames of 1/60 s from here on
    }
    CameraStandIn* owner = nullptr;
};

TEST_F(RecoilTest, RisesToItsPowerAndFallsAtAThirdOfTheRate) {
    // Power 5 at 30 a second and 60 frames a second: +0.5 a frame for 10 frames (the first at
    // the start), then -1/6 a frame for 30.
    Recoil recoil;
    recoil.Start(owner, 5.0f);
    struct Row {
        int framesAfterStart;
        float value;
        bool running;
    };
    const Row rows[] = {
        {0, 0.5f, true},  {4, 2.5f, true},           {9, 5.0f, true},
        {10, 5.0f - 1.0f / 6.0f, true}, {25, 5.0f - 16.0f / 6.0f, true}, {41, 0.0f, false},
    };
    int at = 0;
    for (const Row& row : rows) {
        Step(row.framesAfterStart - at);
        at = row.framesAfterStart;
        SCOPED_TRACE(testing::Message() << "frame " << at);
        EXPECT_NEAR(recoil.Value(), row.value, 1e-4);
        EXPECT_EQ(recoil.IsRunning(), row.running);
    }
}

TEST_F(RecoilTest, ANewKickGoesOnFromTheCurrentValue) {
    Recoil recoil;
    recoil.Start(owner, 5.0f);
    Step(3); // 2.0
    // A higher peak: the rise goes on from 2.0.
    recoil.Start(owner, 6.0f);
    EXPECT_NEAR(recoil.Value(), 2.5f, 1e-4);
    Step(7);
    EXPECT_NEAR(recoil.Value(), 6.0f, 1e-4);
    // A peak below the current value: set to it at once, and the fall starts in that frame.
    recoil.Start(owner, 1.0f);
    EXPECT_NEAR(recoil.Value(), 1.0f - 1.0f / 6.0f, 1e-4);
    EXPECT_EQ(recoil.power, 1.0f);
    Step(6);
    EXPECT_EQ(recoil.Value(), 0.0f);
    EXPECT_FALSE(recoil.IsRunning());
}

TEST_F(RecoilTest, TheKickStopsWithItsOwnerAndWithItself) {
    Recoil recoil;
    recoil.Start(owner, 5.0f);
    Step(2);
    world.Destroy(owner->Owner());
    Step();
    EXPECT_FALSE(recoil.IsRunning());
    const float kept = recoil.Value();
    Step(3);
    EXPECT_EQ(recoil.Value(), kept);

    // A kick that goes while its steps run leaves nothing behind that runs on.
    CameraStandIn* other = Create<CameraStandIn>("Other");
    auto gone = std::make_unique<Recoil>();
    gone->Start(other, 5.0f);
    gone.reset();
    Step(3);

    Recoil orphan;
    orphan.Start(nullptr, 3.0f);
    EXPECT_FALSE(orphan.IsRunning());
    EXPECT_TRUE(log.Contains("Recoil: no owner", Engine::LogLevel::Error));
}

} // namespace
