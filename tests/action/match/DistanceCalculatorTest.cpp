// The distance feed: what a moving unit reports to the statistics service, and what it never does.

#include "action/match/DistanceCalculator.h"
#include "core/registry/StaticBehaviour.h"
#include "core/types/StatisticParameter.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace EM = Qorv::ExtensionMethods;

/// The statistics service, keeping the distance updates it hears.
class Statistics : public Qorv::StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Statistics; }
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        if (message != Qorv::Message::StatisticUpdate) return;
        EXPECT_EQ(EM::Get<Qorv::StatisticParameter>(parameters, 0), Qorv::StatisticParameter::Distance);
        EXPECT_TRUE(EM::Get<bool>(parameters, 0));
        updates.push_back(EM::Get<float>(parameters, 0));
    }
    std::vector<float> updates;
};

class DistanceCalculatorTest : public ::testing::Test {
protected:
    static constexpr double kDt = 0.1;

    // Moves the unit along x at speed (units per second) for seconds, in 0.1 s frames.
    void Drive(float speed, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) {
            unit->SetLocalPosition(unit->LocalPosition() + glm::vec3(speed * static_cast<float>(kDt), 0, 0));
            world.Step(kDt);
        }
    }

    Engine::LogCapture log;
    Engine::World world;
    Statistics* statistics = world.CreateObject("Statistics")->AddComponent<Statistics>();
    Engine::SceneObject* unit = world.CreateObject("Unit");
    Qorv::DistanceCalculator* calculator = unit->AddComponent<Qorv::DistanceCalculator>();
};

TEST_F(DistanceCalculatorTest, EverySecondTheGrowthGoesOutAsTheDistanceTravelled) {
    world.Step(kDt); // starts
    Drive(3.0f, 3.0);
    ASSERT_GE(statistics->updates.size(), 2u);
    for (float update : statistics->updates) EXPECT_NEAR(update, 3.0f, 0.35f);
    EXPECT_NEAR(calculator->Distance(), 9.0f, 0.05f) << "the length walked, whatever the frame rate";
}

TEST_F(DistanceCalculatorTest, SlowUnitsAndStandingOnesReportNothing) {
    world.Step(kDt);
    Drive(0.05f, 5.0);
    Drive(0.0f, 2.0);
    EXPECT_TRUE(statistics->updates.empty());
    EXPECT_NEAR(calculator->Distance(), 0.25f, 0.01f);
}

} // namespace
