// Impacts: applied once, periodically, or for a time after which only their own change is taken
// back; and the factory that makes them.

#include "tests/core/CoreFixture.h"

#include "action/weapons/contracts/ImpactType.h"
#include "action/weapons/pickups/PeriodicChanger.h"
#include "action/weapons/pickups/PermanentChanger.h"
#include "action/weapons/pickups/TimerChanger.h"
#include "action/weapons/pickups/ImpactFactory.h"
#include "core/routines/Routines.h"
#include "data/settings/Settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qorv;

/// A set with one setting.
std::unique_ptr<Settings> SetOf(SettingName name, float min, float current, float max) {
    auto settings = std::make_unique<Settings>();
    settings->Set(name, std::make_shared<Clamper>(min, current, max));
    return settings;
}

class ImpactTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        host = Create<Engine::Behaviour>("Host");
        // Each application adds a fifth of the maximum (100): 20 points.
        delta = SetOf(SettingName::HP, 0.2f, 0.2f, 0.2f);
        // Starting at 50 of 100 leaves room for the 20 points, so the limits do not blur the sums.
        target = SetOf(SettingName::HP, 0.0f, 50.0f, 100.0f);
    }
    float Hp() const { return target->Item(SettingName::HP)->current; }
    /// Steps frames for about that many seconds.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    Engine::Behaviour* host = nullptr;
    std::unique_ptr<Settings> delta;
    std::unique_ptr<Settings> target;
};

TEST_F(ImpactTest, APermanentChangerAppliesOnceAndKeepsItsOwnDelta) {
    auto impact = std::make_shared<PermanentChanger>(delta.get());
    delta->Item(SettingName::HP)->max = 0.5f; // the impact copied the delta
    impact->Begin({target.get()});
    // 50 plus 0.2 of the maximum of 100. No behaviour was passed, as nothing has to run later.
    EXPECT_FLOAT_EQ(Hp(), 70.0f);
    Seconds(2);
    EXPECT_FLOAT_EQ(Hp(), 70.0f);
    EXPECT_TRUE(log.Contains("Created impact: [{Permanent changer; delta::"));
}

TEST_F(ImpactTest, APeriodicChangerAppliesCountTimesATimerApartThenEnds) {
    // Starts at zero so that three applications end at 60, well below the maximum, and a fourth
    // would show.
    target->Item(SettingName::HP)->current = 0.0f;
    auto impact = std::make_shared<PeriodicChanger>(delta.get(), 1.0f, 3);
    impact->Begin({target.get(), host});
    EXPECT_FLOAT_EQ(Hp(), 20.0f); // at 0 s
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Hp(), 20.0f);
    // That makes 1.1 s in all. The checks fall about a tenth of a second after each tick, so the
    // rounding to frames cannot decide them.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Hp(), 40.0f); // at 1 s
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Hp(), 60.0f); // at 2 s
    // The last application is not yet the end: the impact waits one more interval first.
    EXPECT_FALSE(impact->Ended());
    Seconds(1.0);
    EXPECT_TRUE(impact->Ended()); // at 3 s, without a fourth application
    EXPECT_FLOAT_EQ(Hp(), 60.0f);
}

TEST_F(ImpactTest, APeriodicChangerOfCountZeroEndsAtOnceAndMinusOneRunsWhileItsHostLives) {
    auto none = std::make_shared<PeriodicChanger>(delta.get(), 1.0f, 0);
    none->Begin({target.get(), host});
    EXPECT_TRUE(none->Ended());
    EXPECT_FLOAT_EQ(Hp(), 50.0f);

    target->Item(SettingName::HP)->current = 0.0f;
    // The lambda's shared pointer is dropped at once and only a weak one is kept, so the impact
    // lives on only if something else holds it.
    std::weak_ptr<PeriodicChanger> endless = [&] {
        auto impact = std::make_shared<PeriodicChanger>(delta.get(), 1.0f, -1);
        impact->Begin({target.get(), host});
        return impact;
    }();
    Seconds(3.1);
    // Four applications of 20 points, at 0, 1, 2 and 3 s.
    EXPECT_FLOAT_EQ(Hp(), 80.0f);
    ASSERT_FALSE(endless.expired()); // its routine holds it
    // A count of -1 has no end of its own; destroying the host ends the routine and so releases
    // the impact.
    world.Destroy(host->Owner());
    Step();
    EXPECT_TRUE(endless.expired());
}

TEST_F(ImpactTest, ATimerChangerTakesBackOnlyItsOwnChange) {
    auto impact = std::make_shared<TimerChanger>(delta.get(), 2.0f);
    impact->Begin({target.get(), host});
    EXPECT_FLOAT_EQ(Hp(), 70.0f);
    ASSERT_NE(impact->BaseSettings(), nullptr);
    // The snapshot is taken before the change is applied, so it shows 50 and not 70.
    EXPECT_FLOAT_EQ(impact->BaseSettings()->Item(SettingName::HP)->current, 50.0f);
    // Damage taken during the buff stays taken.
    *target->Item(SettingName::HP) -= 30.0f;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Hp(), 40.0f);
    Seconds(1.1);
    EXPECT_TRUE(impact->Reverted());
    // 70 less 30 of damage is 40, less the impact's own 20 is 20. Going back to the snapshot would
    // have given 50 and undone the damage.
    EXPECT_FLOAT_EQ(Hp(), 20.0f);
    // Revert is once.
    impact->Revert();
    EXPECT_FLOAT_EQ(Hp(), 20.0f);
}

TEST_F(ImpactTest, ATimerChangerCutShortByItsHostStillTakesBackItsChange) {
    {
        auto impact = std::make_shared<TimerChanger>(delta.get(), 5.0f);
        impact->Begin({target.get(), host});
    }
    EXPECT_FLOAT_EQ(Hp(), 70.0f);
    // No step follows, so the change has to be taken back while the host is being switched off,
    // long before the 5 s are over.
    host->Owner()->SetActive(false);
    EXPECT_FLOAT_EQ(Hp(), 50.0f);
}

TEST_F(ImpactTest, WithoutABehaviourTheRoutineHostRunsTheImpact) {
    Create<Routines>("Routines");
    auto impact = std::make_shared<TimerChanger>(delta.get(), 1.0f);
    // Only the settings are passed, so the timing falls to the Routines object created above.
    impact->Begin({target.get()});
    EXPECT_FLOAT_EQ(Hp(), 70.0f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Hp(), 50.0f);
}

TEST_F(ImpactTest, WithNeitherABehaviourNorARoutineHostNothingIsApplied) {
    auto impact = std::make_shared<TimerChanger>(delta.get(), 1.0f);
    impact->Begin({target.get()});
    // The change is not applied even once when there is nobody to run the routine that takes it
    // back.
    EXPECT_FLOAT_EQ(Hp(), 50.0f);
    EXPECT_TRUE(log.Contains("no behaviour and no routine host", Engine::LogLevel::Error));
}

TEST_F(ImpactTest, TheFactoryMakesTheKindOfTheFirstImpactType) {
    // The call is static but needs a factory in the world; without one it gives null and logs an
    // error.
    EXPECT_EQ(ImpactFactory::CreateImpact({ImpactType::Permanent, delta.get()}), nullptr);
    EXPECT_TRUE(log.Contains("Instance of impact factory is null!", Engine::LogLevel::Error));

    Create<ImpactFactory>("Factory");
    // A timer takes the float as its time and has no use for the int.
    auto timer = ImpactFactory::CreateImpact({ImpactType::Timer, delta.get(), 4.0f, 7});
    ASSERT_NE(dynamic_cast<TimerChanger*>(timer.get()), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<TimerChanger*>(timer.get())->Timer(), 4.0f);
    // The order differs from the call above because the values are found by their type: the float
    // is the interval and the int is the count.
    auto periodic = ImpactFactory::CreateImpact({7, ImpactType::Periodic, 2.0f, delta.get()});
    auto* changer = dynamic_cast<PeriodicChanger*>(periodic.get());
    ASSERT_NE(changer, nullptr);
    EXPECT_FLOAT_EQ(changer->Timer(), 2.0f);
    EXPECT_EQ(changer->Count(), 7);
    EXPECT_NE(dynamic_cast<PermanentChanger*>(ImpactFactory::CreateImpact({ImpactType::Permanent, delta.get()}).get()),
              nullptr);
    // The type None and a list without any type both give null.
    EXPECT_EQ(ImpactFactory::CreateImpact({ImpactType::None, delta.get()}), nullptr);
    EXPECT_EQ(ImpactFactory::CreateImpact({delta.get()}), nullptr);
}

} // namespace
