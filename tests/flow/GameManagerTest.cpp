// The round manager's base (driven unit, target queries, neutral hooks) and the awards of a match.

#include "core/types/BattleResult.h"
#include "core/contracts/IUnit.h"
#include "core/types/ResultContext.h"
#include "core/registry/StaticContainer.h"
#include "core/types/StatisticItem.h"
#include "core/bus/SubscriberSender.h"
#include "data/profile/IProfile.h"
#include "flow/game/Awards.h"
#include "flow/game/AwardParameter.h"
#include "flow/game/GameManager.h"
#include "tests/core/CoreFixture.h"
#include "tests/data/QuietProfile.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::StatisticItem;
using Qorv::StatisticParameter;
namespace EM = Qorv::ExtensionMethods;

namespace {

/// A unit standing where the test puts its object, facing +z unless turned.
class Unit : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IUnit {
public:
    // The flow code under test reads position, facing and name from the unit. The other members
    // are inert answers the interface demands.
    std::string Description() const override { return "[Unit]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message, const MessageParameters&) override {}
    float Speed() const override { return 0.0f; }
    void SetSpeed(float) override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool IsMine() const override { return false; }
    // Handing out the owning object lets a test move or turn that object and have the manager see
    // it at once.
    Engine::SceneObject* Transform() const override { return Owner(); }
    std::string Name() const override { return Owner()->Name(); }
    int Team() const override { return 0; }
    void SetAxis(float, float) override {}
    void AddSubscriberToWeapons(Qorv::ISubscriber*) override {}
};

class GameManagerTest : public QorvTest::CoreFixture {
protected:
    // The position is local to the new object. The rotation is left alone, so the unit looks along
    // +z until a test turns it.
    Unit* At(const std::string& name, glm::vec3 position) {
        Unit* unit = Create<Unit>(name);
        unit->Owner()->SetLocalPosition(position);
        return unit;
    }

    Qorv::GameManager* manager = Create<Qorv::GameManager>("GameManager");
};

// SetCurrent must send exactly one Choose message carrying both the unit and its scene object.
// Parameters are looked up by type, so index 0 means the first value of that type, not the first
// in the list.
TEST_F(GameManagerTest, SetCurrentTellsTheSubscribersAndForgetsADestroyedUnit) {
    EXPECT_EQ(Qorv::StaticContainer::Get<Qorv::IGameManager>(Qorv::StaticType::GameManager), manager);
    QorvTest::BusWatcher watcher;
    manager->AddSubscriber(&watcher);
    Unit* tank = At("Tank", {});
    manager->SetCurrent(tank);
    EXPECT_EQ(manager->Current(), tank);
    EXPECT_EQ(manager->CurrentTransform(), tank->Owner());
    ASSERT_EQ(watcher.Count(Message::Choose), 1u);
    EXPECT_EQ(EM::Get<Qorv::IUnit*>(watcher.received[0].parameters, 0), tank);
    EXPECT_EQ(EM::Get<Engine::SceneObject*>(watcher.received[0].parameters, 0), tank->Owner());
    EXPECT_TRUE(log.Contains("Set current: [<color=cyan>Tank</color>]"));

    // Once the Step has carried out the destruction, both getters must answer null instead of a
    // pointer to a dead unit.
    world.Destroy(tank->Owner());
    Step();
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(manager->CurrentTransform(), nullptr);
    // The watcher is local to this test and dies before the manager, so it has to leave the
    // subscriber list first.
    manager->RemoveSubscriber(&watcher);
}

// Index-like answers are -1, object answers are null and the colour is opaque white, even for
// arguments that look valid, such as slot 1 or three bonus candidates.
TEST_F(GameManagerTest, TheBaseHooksAnswerNeutrally) {
    EXPECT_EQ(manager->GetPosition(nullptr), -1);
    EXPECT_EQ(manager->GetEffect(2), -1);
    EXPECT_EQ(manager->GetMaterial(1), nullptr);
    EXPECT_EQ(manager->GetColor(1), glm::vec4(1.0f));
    EXPECT_EQ(manager->PrepareToBattle(world.CreateObject("Body"), "unit", true, 1), nullptr);
    EXPECT_EQ(manager->GetNearBonus({1, 2, 3}), nullptr);
}

// The angle is measured between the unit's facing and the direction to the other unit. Far is dead
// ahead at 61 units and would win on angle alone, so the range must be tested as well; the asking
// unit is in the list too and must never be the answer.
TEST_F(GameManagerTest, AngleTechPicksTheSmallestAngleWithinSixtyUnits) {
    Unit* self = At("Self", {0, 0, 0});
    EXPECT_EQ(manager->GetAngleTech(self), nullptr) << "empty list";
    Unit* far = At("Far", {0, 0, 61});           // straight ahead, out of range
    Unit* wide = At("Wide", {10, 0, 10});        // 45 degrees
    Unit* narrow = At("Narrow", {2, 0, 20});     // about 5.7 degrees
    Unit* twin = At("Twin", {-2, 0, 20});        // the same angle, listed later
    Unit* behind = At("Behind", {0, 0, -5});     // 180 degrees
    for (Unit* u : {self, far, wide, narrow, twin, behind}) manager->AddController(u);
    EXPECT_EQ(manager->GetAngleTech(self), narrow) << "the earlier of equal angles";

    // A quarter turn about y takes +z to +x. Wide stays at 45 degrees, Narrow goes to about 84,
    // Behind to 90 and Twin to about 96, so removing the best unit each time walks down that
    // order.
    self->Owner()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); // faces +x
    EXPECT_EQ(manager->GetAngleTech(self), wide);
    manager->RemoveController(wide);
    manager->RemoveController(narrow);
    EXPECT_EQ(manager->GetAngleTech(self), behind) << "90 degrees now, the twin about 96";
    manager->RemoveController(behind);
    EXPECT_EQ(manager->GetAngleTech(self), twin);

    manager->RemoveController(twin);
    EXPECT_EQ(manager->GetAngleTech(self), nullptr) << "only the unit 61 units away is left";
    (void)far;
}

// A and B are both 3 units away, so A wins only by being added first. After its destruction the
// list holds the asking unit, B and C, hence the size of 3.
TEST_F(GameManagerTest, NearTechIsTheNearestOtherUnitTiesKeepTheEarlier) {
    Unit* self = At("Self", {0, 0, 0});
    manager->AddController(self);
    EXPECT_EQ(manager->GetNearTech(self), nullptr) << "only itself";
    Unit* a = At("A", {3, 0, 0});
    Unit* b = At("B", {0, 0, -3});
    Unit* c = At("C", {5, 0, 0});
    for (Unit* u : {a, b, c}) manager->AddController(u);
    EXPECT_EQ(manager->GetNearTech(self), a);
    world.Destroy(a->Owner());
    Step();
    EXPECT_EQ(manager->GetNearTech(self), b) << "a destroyed unit drops out";
    EXPECT_EQ(manager->Units().size(), 3u);
}

/// The profile's experience and credits.
class Wallet : public QorvTest::QuietProfile {
public:
    int32_t Expa() override { return expa; }
    void SetExpa(int32_t value) override { expa = value; }
    int32_t Credits() override { return credits; }
    // The setter stores what it is given with no limit of its own, so a capped value seen in a
    // test was capped by the caller.
    void SetCredits(int32_t value) override { credits = value; }
    void AddExpa(int32_t delta) override { expa += delta; }

    int32_t expa = 0;
    int32_t credits = 1000;
};

class AwardsTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        awards = Create<Qorv::Awards>("Awards");
        // A row gives experience, then credits, for each unit of its statistic: three frags are
        // worth 30 and 15.
        awards->awards = {Qorv::AwardParameter(10, 5, StatisticParameter::Frags),
                          Qorv::AwardParameter(100, 50, StatisticParameter::Victories),
                          Qorv::AwardParameter(7, 7, StatisticParameter::None),
                          Qorv::AwardParameter(1, 1, StatisticParameter::Accuracy)};
        awards->AddSubscriber(&screens);
        // The step lets the awards start before a test sends its first result.
        Step();
    }
    // The watcher is destroyed before the base fixture, so it leaves first. This needs a live
    // awards pointer when a test ends.
    void TearDown() override { awards->RemoveSubscriber(&screens); }

    // Results enter through the statistics service, as the awards hear them there. Delivery
    // happens inside the call, so tests check without another step.
    void Result(bool calculated, std::vector<StatisticItem> items) {
        statistics->Event(Message::Result, MessageParameters(calculated, Qorv::BattleResult::Victory, std::move(items),
                                                             Qorv::ResultContext::CalculatedResult));
    }
    std::vector<StatisticItem> Table(size_t i) const {
        // The index counts every message the watcher kept, and a missing one throws instead of
        // reading past the end.
        return EM::Get<std::vector<StatisticItem>>(screens.received.at(i).parameters, 0);
    }

    Wallet* wallet = Create<Wallet>("Profile");
    QorvTest::TestService* statistics = Create<QorvTest::TestService>("Statistics", Qorv::StaticType::Statistics);
    Qorv::Awards* awards = nullptr;
    QorvTest::BusWatcher screens;
};

TEST_F(AwardsTest, ACalculatedResultPaysByTheRowsOnceAndAddsTwoLines) {
    EXPECT_EQ(awards->Description(), "[Awards] Awards");
    // 3 frags and a victory; 2.9 more frags count 2; accuracy 0.255 is 25 percent.
    Result(true, {{StatisticParameter::Frags, 3.0f}, {StatisticParameter::Victories, 1.0f},
                  {StatisticParameter::Frags, 2.9f}, {StatisticParameter::Accuracy, 0.255f},
                  {StatisticParameter::Shots, 40.0f}});
    // Fractions are cut off: 2.9 frags pay as 2, and accuracy 0.255 becomes 25 whole percent.
    // Shots has no row and pays nothing.
    EXPECT_EQ(wallet->expa, 30 + 100 + 20 + 25);
    EXPECT_EQ(wallet->credits, 1000 + 15 + 50 + 10 + 25);
    ASSERT_EQ(screens.Count(Message::Result), 1u);
    const auto table = Table(0);
    // Five incoming items plus the two appended lines, which therefore sit at indices 5 and 6.
    // They hold what the match earned, not the balance of 1100.
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[5], StatisticItem(StatisticParameter::Experience, 175.0f));
    EXPECT_EQ(table[6], StatisticItem(StatisticParameter::Credits, 100.0f));
    EXPECT_TRUE(EM::Get<bool>(screens.received[0].parameters, 0));
    EXPECT_EQ(EM::Get<Qorv::BattleResult>(screens.received[0].parameters, 0), Qorv::BattleResult::Victory);

    // The result screen asks again: the same lines, nothing paid twice.
    Result(true, {{StatisticParameter::Frags, 3.0f}});
    // Paying these three frags would have given 205 and 1115.
    EXPECT_EQ(wallet->expa, 175);
    EXPECT_EQ(wallet->credits, 1100);
    EXPECT_EQ(Table(1).back(), StatisticItem(StatisticParameter::Credits, 100.0f));
}

// The uncalculated result must not use up the single payment, since the calculated one after it is
// still paid.
TEST_F(AwardsTest, AnUncalculatedResultGoesOnUnchangedAndHugeSumsDoNotWrap) {
    Result(false, {{StatisticParameter::Frags, 3.0f}});
    EXPECT_EQ(wallet->expa, 0);
    ASSERT_EQ(screens.Count(Message::Result), 1u);
    EXPECT_EQ(Table(0), (std::vector<StatisticItem>{{StatisticParameter::Frags, 3.0f}}));

    // Only 10 credits fit below the limit, and 3.0e9 is itself beyond int32, so both the
    // conversion and the addition must stop at the maximum.
    wallet->credits = std::numeric_limits<int32_t>::max() - 10;
    Result(true, {{StatisticParameter::Victories, 3.0e9f}, {StatisticParameter::Frags, 3.0e9f}});
    EXPECT_EQ(wallet->credits, std::numeric_limits<int32_t>::max());
    // Two items came in, so index 2 is the experience line. The limit is not exact as a float, so
    // the expected value goes through the same cast.
    EXPECT_EQ(Table(1)[2], StatisticItem(StatisticParameter::Experience, static_cast<float>(std::numeric_limits<int32_t>::max())));
}

TEST_F(AwardsTest, ASecondRowForOneStatisticIsReportedAndTheFirstCounts) {
    // One frag must pay 10, neither 1000 nor 1010.
    awards->awards.push_back(Qorv::AwardParameter(1000, 1000, StatisticParameter::Frags));
    Result(true, {{StatisticParameter::Frags, 1.0f}});
    EXPECT_EQ(wallet->expa, 10);
    EXPECT_TRUE(log.Contains("a second row for Frags", Engine::LogLevel::Error));
}

TEST_F(AwardsTest, DestroyedItLeavesTheStatisticsServiceAndTheRegistry) {
    EXPECT_EQ(Qorv::StaticContainer::Get(Qorv::StaticType::Awards), static_cast<Qorv::IStatic*>(awards));
    awards->RemoveSubscriber(&screens);
    world.Destroy(awards->Owner());
    Step();
    EXPECT_EQ(Qorv::StaticContainer::Get(Qorv::StaticType::Awards), nullptr);
    Result(true, {{StatisticParameter::Frags, 3.0f}});
    EXPECT_EQ(wallet->expa, 0);
    // TearDown unsubscribes through this pointer, so the destroyed object is replaced by a live
    // one.
    awards = Create<Qorv::Awards>("Awards");
    awards->AddSubscriber(&screens);
}

} // namespace
