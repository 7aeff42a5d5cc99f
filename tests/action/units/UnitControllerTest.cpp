// The base unit controller: the brain's tick, axis input, control by the input service, the
// camera-relative step, turning to the aimed point, targeting; and the settings holder.

#include "tests/action/units/ControllerDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/units/SingleNetPlayer.h"
#include "action/units/controllers/PController.h"
#include "action/units/controllers/SettingsContainer.h"
#include "content/scenes/Portal.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Qorv;
using namespace QorvControllerTest;

// Builds units in a small headless world and checks how a PController answers messages, frame
// steps and service calls. The tests share one pattern: objects and services are created first,
// the unit is set up before the first Step(), then messages go straight into Reaction() and the
// result is read from the unit, from a recording double or from the log. Messages act at once,
// while the brain's tick, the search for a target and the taking of input at start need a step.
// Because start happens in a step, whatever it depends on, such as ownership or the body, has to
// be in place before that.
constexpr float Tolerance = 1e-4f;

class UnitControllerTest : public QorvTest::CoreFixture {
protected:
    // The unit gets its speed settings (minimum 1, current 4, maximum 6) before the controller is
    // added. The world owns the object, so tests keep a plain pointer. No step is made here, which
    // leaves the caller room to change the unit before it starts.
    PController* Unit(const std::string& name = "Unit", bool mine = false) {
        Engine::SceneObject* unit = world.CreateObject(name);
        GiveSpeed(unit, 1.0f, 4.0f, 6.0f);
        auto* controller = unit->AddComponent<PController>();
        controller->SetIsMine(mine);
        return controller;
    }

    // The message carries a pointer to this function's own copy of the dictionary. That copy ends
    // with the call, so the unit has to read the values inside Reaction() and must not keep the
    // pointer.
    static void SendAxis(PController* unit, AxisDictionary values) {
        unit->Reaction(Message::Axis, {&values});
    }
};

TEST_F(UnitControllerTest, TheBrainThinksOnEveryFifthFrameCountedFromItsArrival) {
    PController* unit = Unit();
    Step(3); // frames before the brain came do not count
    auto brain = std::make_unique<CountingBrain>();
    // AdoptAI() takes the ownership and leaves the unique_ptr empty, so a plain pointer is kept to
    // read the counts. It is not used again once the second brain has been adopted.
    CountingBrain* counting = brain.get();
    unit->AdoptAI(std::move(brain));
    for (int f = 1; f <= 16; ++f) {
        // The frame number is written before the step so that a tick during that step records the
        // right one.
        counting->frame = f;
        Step();
    }
    EXPECT_EQ(counting->ticks, (std::vector<int>{5, 10, 15}));

    // A new brain goes on with the same count: the next tick is the controller's 20th frame step.
    auto second = std::make_unique<CountingBrain>();
    CountingBrain* next = second.get();
    unit->AdoptAI(std::move(second));
    for (int f = 17; f <= 21; ++f) {
        next->frame = f;
        Step();
    }
    // The count stands at 16 when the second brain comes, so its first tick is at 20, after four
    // steps. A count restarted with the new brain would tick at 21 instead.
    EXPECT_EQ(next->ticks, (std::vector<int>{20}));
    EXPECT_EQ(unit->Frame(), 21);
}

TEST_F(UnitControllerTest, ABrainThatIsNotAnEngineObjectIsRefused) {
    QuietBrain plain;
    PController* unit = Unit();
    // Refusal means two things here: the unit is left with no brain, and the reason is logged as
    // an error.
    unit->SetAI(&plain);
    EXPECT_EQ(unit->AI(), nullptr);
    EXPECT_TRUE(log.Contains("must be an engine object", Engine::LogLevel::Error));
}

TEST_F(UnitControllerTest, AnOwnedBrainIsToldOfTheUnitsEndAndALentOneReadsAsGoneWhenDestroyed) {
    PController* unit = Unit();
    CountingBrain lent;
    unit->SetAI(&lent);
    Step();
    EXPECT_EQ(lent.started, 1);
    // The brain lives on the test's stack and outlasts the unit, so it can still be asked whether
    // it heard of the end once the step after Destroy() has run.
    world.Destroy(unit->Owner());
    Step();
    EXPECT_EQ(lent.destroyed, 1);

    PController* other = Unit("Other");
    {
        // The inner block ends the brain's life while the unit still refers to it. AI() has to
        // give null then, not a pointer to the dead object.
        CountingBrain shortLived;
        other->SetAI(&shortLived);
    }
    EXPECT_EQ(other->AI(), nullptr);
    Step(); // a frame step with a brain gone is no tick and no crash
    // Frames are counted while the unit has a brain. This unit made no step during its brain's
    // short life, so the count is still 0.
    EXPECT_EQ(other->Frame(), 0);
}

TEST_F(UnitControllerTest, AxisMessagesFillTheAxisAsTheUnitMayStop) {
    struct Case {
        const char* name;
        bool canStop;
        std::vector<AxisDictionary> messages;
        glm::vec3 axis;
    };
    // Key 0 fills x and key 1 fills z, and a key left out counts as zero: {0.7, 0.2} followed by
    // only {1: 1.0} ends as (0, 0, 1). For a unit that cannot stop, a message of zeros is passed
    // over and (0.7, 0, 0.2) stays, but {0, -0.4} has one non-zero value and replaces both, giving
    // (0, 0, -0.4).
    const std::vector<Case> cases = {
        {"both keys", true, {{{0, 0.5f}, {1, -1.0f}}}, {0.5f, 0, -1.0f}},
        {"vertical only clears horizontal", true, {{{0, 0.7f}, {1, 0.2f}}, {{1, 1.0f}}}, {0, 0, 1.0f}},
        {"released stick stops", true, {{{0, 0.7f}, {1, 0.2f}}, {{0, 0.0f}, {1, 0.0f}}}, {0, 0, 0}},
        {"cannot stop keeps the last direction", false, {{{0, 0.7f}, {1, 0.2f}}, {{0, 0.0f}, {1, 0.0f}}},
         {0.7f, 0, 0.2f}},
        {"cannot stop: one non-zero value replaces both", false, {{{0, 0.7f}, {1, 0.2f}}, {{0, 0.0f}, {1, -0.4f}}},
         {0.0f, 0, -0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PController* unit = Unit();
        unit->SetCanStop(c.canStop);
        for (const AxisDictionary& m : c.messages) SendAxis(unit, m);
        EXPECT_NEAR(unit->Axis().x, c.axis.x, Tolerance);
        EXPECT_NEAR(unit->Axis().z, c.axis.z, Tolerance);
        EXPECT_EQ(unit->Axis().y, 0.0f);
    }
}

TEST_F(UnitControllerTest, TheLocalUnitTakesTheInputWhenItStartsAndGivesItUpAndBackByMessages) {
    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    auto* manager = Create<ChoosingManager>("Manager");
    PController* unit = Unit("Hero", true);
    // Asking for the body also assigns it, and a local unit without an assigned body does not take
    // the input at start. The bot gets its body too, so ownership is the one thing that keeps it
    // from listening.
    unit->Rigidbody()->SetUseGravity(false);
    PController* bot = Unit("Bot", false);
    bot->Rigidbody();
    Step();
    const auto listens = [input](PController* u) { return Lists(*input, u); };
    EXPECT_TRUE(listens(unit));
    EXPECT_FALSE(listens(bot));
    EXPECT_EQ(manager->current, (std::vector<IUnitController*>{unit}));
    EXPECT_TRUE(log.Contains("set sender: ", Engine::LogLevel::Info));

    // An interactive object's player number: give the input up (the axis is cleared too).
    unit->SetAxis(1.0f, 1.0f);
    // A number is not this unit, so the input is given up; the unit's own pointer in the same
    // message, below, brings it back.
    unit->Reaction(Message::Use, {7});
    EXPECT_FALSE(listens(unit));
    EXPECT_EQ(unit->Axis(), glm::vec3(0.0f));
    unit->Reaction(Message::Use, {static_cast<PController*>(unit)});
    EXPECT_TRUE(listens(unit));
    unit->Reaction(Message::Destroy, {});
    EXPECT_FALSE(listens(unit));
    unit->Reaction(Message::Respawn, {});
    EXPECT_TRUE(listens(unit));
    // A respawn gives control back to the player's own unit; for a bot it must not start any
    // listening.
    bot->Reaction(Message::Respawn, {});
    EXPECT_FALSE(listens(bot));
}

TEST_F(UnitControllerTest, TheInputAndTheUIReachTheUnitsWeaponsWhileItIsControlled) {
    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    auto* ui = Create<QorvTest::TestService>("UI", StaticType::UI);
    PController* unit = Unit("Hero", true);
    Engine::SceneObject* hands = world.CreateObject("Hands", unit->Owner());
    auto* held = hands->AddComponent<QuietWeapon>();
    Engine::SceneObject* holster = world.CreateObject("Holster", unit->Owner());
    // Switched off before the weapon is added, so this weapon is inactive from the beginning.
    holster->SetActive(false);
    auto* holstered = holster->AddComponent<QuietWeapon>();
    QorvTest::BusWatcher listener;
    // The listener follows the logic of each active weapon, which sends the magazine's state.
    unit->AddSubscriberToWeapons(&listener);
    EXPECT_EQ(held->logicListeners, std::vector<Qorv::ISubscriber*>{&listener});
    EXPECT_TRUE(holstered->logicListeners.empty());
    EXPECT_FALSE(Lists(*held, &listener));

    // Taking control reaches every weapon, holstered ones too; giving it up, the active ones.
    unit->SetControlled(true);
    for (QuietWeapon* w : {held, holstered}) {
        EXPECT_TRUE(Lists(*input, w));
        EXPECT_TRUE(Lists(*ui, w));
    }
    unit->SetControlled(false);
    EXPECT_FALSE(Lists(*input, held));
    EXPECT_FALSE(Lists(*ui, held));
    EXPECT_TRUE(Lists(*input, holstered));
}

TEST_F(UnitControllerTest, AUnitWhoseBodyWasNeverAssignedDoesNotTakeTheInputAtStart) {
    auto* input = Create<QorvTest::TestService>("Input", StaticType::Input);
    // The same setup as a unit that does take the input, except that Rigidbody() is never called
    // on it.
    Unit("Hero", true);
    Step();
    EXPECT_TRUE(input->Subscribers().empty());
}

TEST_F(UnitControllerTest, ControlWithoutAnInputServiceLogsTheMissingSender) {
    PController* unit = Unit("Hero", true);
    unit->SetControlled(true);
    EXPECT_TRUE(log.Contains("Hero sender is null!", Engine::LogLevel::Error));
}

TEST_F(UnitControllerTest, TheLocalUnitMovesRelativeToTheCameraABotByItsRawAxis) {
    Engine::SceneObject* view = world.CreateObject("View");
    auto* camera = Create<ViewCamera>("MainCamera");
    camera->camera.Reset(view->AddComponent<Engine::Camera>());
    // Looking east (+x), pitched down: only the yaw counts.
    view->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));

    PController* hero = Unit("Hero", true);
    PController* bot = Unit("Bot", false);
    Step();
    struct Case {
        PController* unit;
        glm::vec2 input;
        glm::vec3 movement;
    };
    // With the view turned 90° to the east, the camera's forward is +x and its right is -z. Stick
    // (0, 1) at speed 4 therefore gives (4, 0, 0), and (1, 0) gives (0, 0, -4). The local unit's
    // diagonal is brought to length 1 first, so each part is 4 / √2 ≈ 2.83; the bot's raw (1, 1)
    // gives (4, 0, 4).
    const float s = 4.0f;
    const float r = s / std::sqrt(2.0f);
    for (const Case& c : {Case{hero, {0, 1}, {s, 0, 0}}, Case{hero, {1, 0}, {0, 0, -s}}, Case{hero, {1, 1}, {r, 0, -r}},
                          Case{bot, {1, 1}, {s, 0, s}}, Case{bot, {0, 0.5f}, {0, 0, 0.5f * s}},
                          Case{hero, {0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.unit->Description() << " " << c.input.x << "," << c.input.y);
        c.unit->SetAxis(c.input.x, c.input.y);
        c.unit->CalculateMovement();
        EXPECT_NEAR(c.unit->Movement().x, c.movement.x, Tolerance);
        EXPECT_NEAR(c.unit->Movement().y, 0.0f, Tolerance);
        EXPECT_NEAR(c.unit->Movement().z, c.movement.z, Tolerance);
    }
    // The bot's diagonal is √2 times the local unit's.
    hero->SetAxis(1, 1);
    hero->CalculateMovement();
    bot->SetAxis(1, 1);
    bot->CalculateMovement();
    EXPECT_NEAR(glm::length(bot->Movement()) / glm::length(hero->Movement()), std::sqrt(2.0f), Tolerance);
}

TEST_F(UnitControllerTest, AMoveStepAddsTheStepToTheBodysVelocity) {
    PController* bot = Unit("Bot");
    Engine::Rigidbody* body = bot->Rigidbody();
    body->SetUseGravity(false);
    Step();
    bot->SetAxis(0, 1);
    bot->Move(0.5f);
    // Movement is 1 × 4 = 4 along z, and a step of 0.5 adds 4 × 0.5 = 2 to the body. The unit's
    // own Velocity() reports the full movement of 4, not the body's 2.
    EXPECT_NEAR(body->Velocity().z, 2.0f, Tolerance);
    EXPECT_EQ(bot->Velocity(), bot->Movement());
}

TEST_F(UnitControllerTest, AUnitWithoutASpeedSettingDoesNotMove) {
    Engine::SceneObject* object = world.CreateObject("Slow");
    // No settings are given to this object, so the speed reads as 0 and even a full diagonal stick
    // yields no movement.
    auto* unit = object->AddComponent<PController>();
    Step();
    unit->SetAxis(1, 1);
    unit->CalculateMovement();
    EXPECT_EQ(unit->Movement(), glm::vec3(0.0f));
    EXPECT_EQ(unit->Speed(), 0.0f);
}

TEST_F(UnitControllerTest, AimingTurnsTheUnitTowardsThePointAboutTheUpAxisAndIsPassedOn) {
    PController* unit = Unit();
    QorvTest::BusWatcher watcher;
    unit->AddSubscriber(&watcher);
    Step();
    const glm::vec3 point(10.0f, 7.0f, 0.0f); // due east, well above the unit
    unit->Reaction(Message::Aiming, {point});
    // One frame turns by frame time × 5 of the way: 1/12 of the quarter turn.
    const glm::vec3 forward = unit->Owner()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(std::atan2(forward.x, forward.z), glm::radians(90.0f) / 12.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, Tolerance);
    // Each message turns the unit by a further 1/12 of what is left, even within one frame. After
    // 201 messages (11/12)^201 of the quarter turn remains, far below the tolerance.
    for (int i = 0; i < 200; ++i) unit->Reaction(Message::Aiming, {point});
    const glm::vec3 facing = unit->Owner()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
    EXPECT_NEAR(facing.y, 0.0f, Tolerance);
    ASSERT_EQ(watcher.Count(Message::Aiming), 201u);
    EXPECT_EQ(ExtensionMethods::Get<glm::vec3>(watcher.received.back().parameters, 0), point);
}

TEST_F(UnitControllerTest, TargettingIsSentOnlyWhenTheTargetChangesAlsoToNone) {
    auto* manager = Create<ChoosingManager>("Manager");
    PController* unit = Unit();
    unit->findNear = true;
    PController* enemy = Unit("Enemy");
    QorvTest::BusWatcher watcher;
    unit->AddSubscriber(&watcher);
    Step();
    EXPECT_EQ(watcher.Count(Message::Targetting), 0u); // none to none

    manager->target = enemy;
    // Three steps with the same target must give one message, since only the change is sent.
    Step(3);
    ASSERT_EQ(watcher.Count(Message::Targetting), 1u);
    EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(watcher.received.back().parameters, 0), enemy->Owner());
    EXPECT_EQ(unit->Target(), enemy);

    manager->target = nullptr;
    Step(2);
    ASSERT_EQ(watcher.Count(Message::Targetting), 2u);
    EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(watcher.received.back().parameters, 0), nullptr);

    // A target destroyed while the unit was not looking counts as a change to none as well.
    manager->target = enemy;
    Step();
    ASSERT_EQ(watcher.Count(Message::Targetting), 3u);
    // With the search off the unit cannot notice that its target goes. When the search returns,
    // the destroyed target and the new null both look like no target, yet the listener last heard
    // of an enemy and still has to be told.
    unit->findNear = false;
    manager->target = nullptr;
    world.Destroy(enemy->Owner());
    Step();
    unit->findNear = true;
    Step();
    ASSERT_EQ(watcher.Count(Message::Targetting), 4u);
    EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(watcher.received.back().parameters, 0), nullptr);
}

TEST_F(UnitControllerTest, NameAndTeamComeFromTheNetworkIdentity) {
    PController* unit = Unit("Soldier");
    // Without an identity the unit falls back on its object's name and team 0.
    EXPECT_EQ(unit->Name(), "Soldier");
    EXPECT_EQ(unit->Team(), 0);
    auto* identity = unit->Owner()->AddComponent<SingleNetPlayer>();
    identity->SetTeamID(3);
    Step();
    EXPECT_EQ(unit->Name(), "Player 3");
    unit->SetTeam(1);
    EXPECT_EQ(unit->Team(), 1);
}

// The logged error about the asset bundle service shows that the portal accepted the visitor and
// went on to load. The bot has to come first: the log keeps its lines, so after the hero's touch
// the check for no such line could not pass. The speeds are set against the expected result, 4 for
// the refused bot and 0 for the accepted hero, to show that speed does not decide.
TEST_F(UnitControllerTest, APortalAsksAUnitControllerWhetherItIsThePlayersOwn) {
    auto* portal = Create<Portal>("Portal");
    PController* bot = Unit("Bot", false);
    bot->SetSpeed(4.0f);
    portal->OnTouchEnter(bot->Owner());
    EXPECT_FALSE(log.Contains("no asset bundle service"));
    PController* hero = Unit("Hero", true);
    hero->SetSpeed(0.0f);
    portal->OnTouchEnter(hero->Owner());
    EXPECT_TRUE(log.Contains("no asset bundle service", Engine::LogLevel::Error));
}

TEST_F(UnitControllerTest, TheHolderKeepsACopyOfTheSetItIsGiven) {
    auto* holder = Create<SettingsContainer>("Holder");
    Settings given;
    given.Set(SettingName::Speed, std::make_shared<Clamper>(1.0f, 2.0f, 3.0f));
    holder->SetSettings(&given);
    // The set holds its Clampers by shared pointer. If the holder copied just the pointers, this 9
    // would show up in it; the 2 read next proves that the Clamper itself was copied.
    given.Item(SettingName::Speed)->current = 9.0f;
    EXPECT_EQ(holder->GetSetting(SettingName::Speed)->current, 2.0f);
    // A null set is ignored, and the settings already held stay.
    holder->SetSettings(nullptr);
    EXPECT_EQ(holder->GetSetting(SettingName::Speed)->current, 2.0f);

    // A missing name gives zeros that are not kept.
    std::shared_ptr<Clamper> missing = holder->GetSetting(SettingName::Turn);
    EXPECT_EQ(missing->max, 0.0f);
    missing->current = 5.0f;
    EXPECT_FALSE(holder->GetSettings()->Contains(SettingName::Turn));

    // Setting a name copies into the existing Clamper, which the unit may hold.
    std::shared_ptr<Clamper> held = holder->GetSetting(SettingName::Speed);
    holder->SetSetting(SettingName::Speed, std::make_shared<Clamper>(0.0f, 7.0f, 8.0f));
    EXPECT_EQ(held->current, 7.0f);
}

} // namespace
