// Hit points: body-part multipliers, death on the layer "ParallelWorld", the respawn 7 s later
// on the layers the unit had, the processors, the network's damage and respawn with their sender
// checks, and the colliders registry across scene loads.

#include "tests/action/units/NetworkDoubles.h"
#include "tests/action/weapons/WeaponsFixture.h"

#include "action/units/SimpleNetPlayer.h"
#include "action/weapons/contracts/DestroyType.h"
#include "action/weapons/contracts/NetSender.h"
#include "action/weapons/damage/HPSystemProcessor.h"
#include "action/weapons/damage/LocalHPSystemProcessor.h"
#include "action/weapons/damage/MyHPSystemProcessor.h"
#include "action/weapons/damage/RemoteHPSystemProcessor.h"
#include "action/weapons/damage/HitPointsContainer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/utilities/ObjectUtilities.h"
#include "core/types/ResultContext.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace QorvWeaponsTest {
namespace {

using namespace Qorv;
using namespace QorvActionTest;
using ExtensionMethods::Get;

class HitPointsTest : public WeaponsFixture {
protected:
    // Plain pointers into the world, which owns the objects. Once a test destroys the root they
    // are dangling, and HP(), which follows hp without a check, must not be called. Network units
    // leave head and foot null.
    struct Unit {
        Engine::SceneObject* root = nullptr;
        HitPointsSystem* hp = nullptr;
        Engine::BoxCollider* body = nullptr;
        Engine::SphereCollider* head = nullptr;
        Engine::BoxCollider* foot = nullptr;
        Clamper& HP() const { return *hp->HitPoints(); }
    };

    /// A unit on a layer, with a body, a sphere "Head" and a "Foot", 100 hit points and a
    /// single-device identity of the team; started.
    Unit MakeUnit(const std::string& name, int team, const char* layer, glm::vec3 position = glm::vec3(0.0f)) {
        Unit unit;
        unit.root = world.CreateObject(name);
        unit.root->SetPosition(position);
        unit.body = unit.root->AddComponent<Engine::BoxCollider>();
        Engine::SceneObject* head = world.CreateObject("Head", unit.root);
        head->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        unit.head = head->AddComponent<Engine::SphereCollider>();
        Engine::SceneObject* foot = world.CreateObject("Foot", unit.root);
        foot->SetLocalPosition(glm::vec3(0.0f, -1.0f, 0.0f));
        unit.foot = foot->AddComponent<Engine::BoxCollider>();
        // Comes after the children are made, so that the head and the foot get the layer as well
        // as the root.
        Qorv::ExtensionMethods::SetLayer(unit.root, Layer(layer));
        auto* identity = unit.root->AddComponent<SingleNetPlayer>();
        identity->SetTeamID(team);
        unit.root->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::HP, 0.0f, 100.0f, 100.0f}});
        unit.hp = unit.root->AddComponent<HitPointsSystem>();
        // Init needs the colliders, the identity and the settings in place, so it follows them. A
        // collider added later is only taken in by another Init.
        unit.hp->Init();
        unit.hp->AddSubscriber(&heard);
        Step();
        return unit;
    }

    /// A hit of a weapon whose Damage runs from min to max.
    static std::shared_ptr<Settings> Weapon(float min, float max) {
        // The current value starts at the minimum. What a hit really takes is chosen between the
        // limits by random.share: 0 gives the minimum, 0.5 the middle.
        return MakeSettings({{SettingName::Damage, min, min, max}});
    }

    // One listener for the units made by MakeUnit, so its counts add up over them: two units that
    // respawn give 2. Network units are not subscribed and have to be added by hand.
    QorvTest::BusWatcher heard;
};

TEST_F(HitPointsTest, BodyPartsMultiplyTheTruncatedDamage) {
    struct Case {
        const char* name;
        float multiplier;
    };
    // The names are matched with their case: "Head" multiplies by ten, "head" falls back to 1 like
    // a name without a rule.
    for (const Case& c : {Case{"Head", 10.0f}, Case{"Rear", 2.0f}, Case{"Left", 1.5f}, Case{"Right", 1.5f},
                          Case{"Hand", 0.5f}, Case{"Foot", 0.5f}, Case{"Front", 1.0f}, Case{"head", 1.0f}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MultiplierOfName(c.name), c.multiplier);
    }
    Unit unit = MakeUnit("Bot", 1, "Unit_Enemy");
    random.share = 0.55f; // 10 to 15 gives 12.75, truncated to 12 before the multiplier
    // 12 times 0.5 takes 6 points and leaves 94; the body hit then takes the plain 12 and leaves
    // 82. Multiplying before truncating would give 6.375 for the foot, so the expected 94 also
    // fixes the order.
    unit.hp->Process(3, unit.foot, Weapon(10.0f, 15.0f).get(), glm::vec3(0.0f), 0);
    EXPECT_FLOAT_EQ(unit.HP().current, 94.0f);
    unit.hp->Process(3, unit.body, Weapon(10.0f, 15.0f).get(), glm::vec3(0.0f), 0);
    EXPECT_FLOAT_EQ(unit.HP().current, 82.0f);
    // The sphere "Head": ten times, and a head shot when it kills.
    unit.hp->Process(3, unit.head, Weapon(10.0f, 15.0f).get(), glm::vec3(0.0f), 0);
    // 12 times 10 is 120 against 82 points, which ends at -38. The check asks only for 0 or less.
    EXPECT_LE(unit.HP().current, 0.0f); // below the minimum: not clamped
    ASSERT_EQ(heard.Count(Message::Destroy), 1u);
    const MessageParameters& destroy = heard.received.back().parameters;
    // The index of Get counts among the parameters of the requested type, not among all of them,
    // so the first int, the first bool and the first DestroyType are each number 0.
    EXPECT_EQ(Get<int>(destroy, 0), 1);  // team
    EXPECT_EQ(Get<int>(destroy, 1), -1); // no sync view
    EXPECT_EQ(Get<int>(destroy, 2), 3);  // performer
    EXPECT_TRUE(Get<bool>(destroy, 0));
    EXPECT_EQ(Get<DestroyType>(destroy, 0), DestroyType::HPSystem);
}

TEST_F(HitPointsTest, ABoxNamedHeadMultipliesButIsNoHeadShot) {
    Unit unit = MakeUnit("Bot", 1, "Unit_Enemy");
    Engine::SceneObject* helmet = world.CreateObject("Head", unit.root);
    auto* box = helmet->AddComponent<Engine::BoxCollider>();
    // Init again, because the helmet was added after the unit was set up.
    unit.hp->Init();
    random.share = 0.0f;
    // 10 times 10 takes exactly the 100 points, so the box kills like a real head would. The flag
    // below is still false: the name sets the multiplier, but a head shot also needs the sphere.
    unit.hp->Process(0, box, Weapon(10.0f, 10.0f).get(), glm::vec3(0.0f), 0);
    EXPECT_FLOAT_EQ(unit.HP().current, 0.0f);
    ASSERT_EQ(heard.Count(Message::Destroy), 1u);
    EXPECT_FALSE(Get<bool>(heard.received.back().parameters, 0));
    // Without a collider: the error, type None, no multiplier; at the minimum every hit is refused.
    EXPECT_FALSE(unit.hp->DamageReceive(0, 0, 5.0f));
    EXPECT_TRUE(log.Contains("Hit Points MINIMUM! Respawn, please!", Engine::LogLevel::Error));
}

TEST_F(HitPointsTest, ADeadUnitGoesToTheParallelWorldAndComesBackOnItsOwnLayers) {
    auto* spawns = Create<TestSpawns>("Spawns");
    // Team 0 gets the point at x = 10 and team 1 the one at x = 20, so a unit sent to the other
    // team's point would be noticed.
    for (int team : {0, 1}) {
        Engine::SceneObject* point = world.CreateObject("Spawn" + std::to_string(team));
        point->SetPosition(glm::vec3(10.0f * static_cast<float>(team + 1), 0.0f, 0.0f));
        spawns->points[team].Reset(point);
    }
    // The own unit on "Player" with a first-person model on "LocalPlayer", and a bot on "Unit_Enemy".
    Unit own = MakeUnit("Own", 0, "Player");
    Engine::SceneObject* model = world.CreateObject("Model", own.root);
    // Set after the unit was initialised and stepped. The model's layer can therefore not come
    // from Init; it has to be noted later, and for each object separately, or the model would come
    // back on "Player".
    model->SetLayer(Layer("LocalPlayer"));
    Unit bot = MakeUnit("Bot", 1, "Unit_Enemy");
    for (const Unit* unit : {&own, &bot}) {
        // The return value tells whether the hit killed: true here, false for the 10 points taken
        // after the respawn.
        EXPECT_TRUE(unit->hp->Damage(0, 1, 100.0f)); // exactly to the minimum: dead
        EXPECT_EQ(unit->root->Layer(), Layer("ParallelWorld"));
        EXPECT_EQ(unit->head->Owner()->Layer(), Layer("ParallelWorld"));
    }
    EXPECT_EQ(ToUI(Message::Result).size(), 1u); // the own unit's death table
    EXPECT_EQ(Get<ResultContext>(ToUI(Message::Result)[0], 0), ResultContext::PlayerDead);
    // 6.9 s is just short of the 7 s wait and the next 0.2 s passes it. Both units died in the
    // same moment, so both respawns fall into that gap.
    StepFor(6.9);
    EXPECT_EQ(heard.Count(Message::Respawn), 0u);
    StepFor(0.2);
    EXPECT_EQ(heard.Count(Message::Respawn), 2u);
    EXPECT_EQ(own.root->Layer(), Layer("Player"));
    EXPECT_EQ(model->Layer(), Layer("LocalPlayer"));
    EXPECT_EQ(bot.root->Layer(), Layer("Unit_Enemy"));
    EXPECT_EQ(bot.foot->Owner()->Layer(), Layer("Unit_Enemy"));
    EXPECT_FLOAT_EQ(bot.HP().current, 100.0f);
    EXPECT_EQ(bot.root->Position(), glm::vec3(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(own.root->Position(), glm::vec3(10.0f, 0.0f, 0.0f));
    // The last Result message carries false, unlike a death table, which opens it: the respawn
    // closes the table again.
    EXPECT_FALSE(Get<bool>(ToUI(Message::Result).back(), 0));
    // A respawned bot is hit again.
    EXPECT_FALSE(bot.hp->Damage(0, 1, 10.0f));
    EXPECT_FLOAT_EQ(bot.HP().current, 90.0f);
}

TEST_F(HitPointsTest, WithoutARespawnPointTheUnitStaysDead) {
    Unit bot = MakeUnit("Bot", 1, "Unit_Enemy");
    // No spawns service exists in this test, so the wait of 7 s runs out without a place to put
    // the unit. It must then keep its death layer rather than return where it fell.
    bot.hp->Damage(0, 1, 150.0f);
    StepFor(8.0);
    EXPECT_EQ(heard.Count(Message::Respawn), 0u);
    EXPECT_EQ(bot.root->Layer(), Layer("ParallelWorld"));
}

TEST_F(HitPointsTest, TheLocalProcessorSkipsItsTeamAndCapsTheDamage) {
    Unit bot = MakeUnit("Bot", 1, "Unit_Enemy");
    bot.hp->SetProcessor(std::make_unique<LocalHPSystemProcessor>());
    random.share = 0.0f;
    // The last argument is the shooter's team. It equals the bot's team 1 here, so the hit is
    // dropped and no Hit message goes to the UI either, which the count of 2 further down
    // confirms.
    bot.hp->Process(0, bot.body, Weapon(40.0f, 40.0f).get(), glm::vec3(0.0f), 1); // a team mate
    EXPECT_FLOAT_EQ(bot.HP().current, 100.0f);
    // 40 times 0.5 takes 20 and leaves 80. The head shot would take 400, but the processor lowers
    // it to what is left, so the unit ends at exactly 0 and not below.
    bot.hp->Process(0, bot.foot, Weapon(40.0f, 40.0f).get(), glm::vec3(0.0f), 2);
    EXPECT_FLOAT_EQ(bot.HP().current, 80.0f);
    bot.hp->Process(0, bot.head, Weapon(40.0f, 40.0f).get(), glm::vec3(0.0f), 2); // 400, capped at 80
    EXPECT_FLOAT_EQ(bot.HP().current, 0.0f);
    // Keeps the value of the last Hit heard, the head shot. It has to be the capped 80, since
    // listeners should be told what the unit lost; -1 shows that no Hit came at all.
    float lastHit = -1.0f;
    for (const auto& r : heard.received)
        if (r.message == Message::Hit) lastHit = Get<float>(r.parameters, 0);
    EXPECT_FLOAT_EQ(lastHit, 80.0f);
    EXPECT_EQ(heard.Count(Message::Destroy), 1u);
    const auto uiHits = ToUI(Message::Hit);
    ASSERT_EQ(uiHits.size(), 2u);
    EXPECT_EQ(Get<ColliderType>(uiHits[1], 0), ColliderType::Head);
}

TEST_F(HitPointsTest, TheOwnUnitsProcessorTakesTheCurrentDamageWithoutMultiplier) {
    Unit bot = MakeUnit("Bot", 1, "Unit_Enemy");
    bot.hp->SetProcessor(std::make_unique<MyHPSystemProcessor>());
    auto weapon = Weapon(10.0f, 15.0f);
    // Lies between the limits of 10 and 15. The processor takes this value instead of drawing one,
    // cuts it to 12 and ignores the head's factor of ten: 100 - 12 = 88.
    weapon->Item(SettingName::Damage)->current = 12.9f;
    bot.hp->Process(0, bot.head, weapon.get(), glm::vec3(0.0f), 2);
    EXPECT_FLOAT_EQ(bot.HP().current, 88.0f);
}

TEST_F(HitPointsTest, TheRespawnWaitEndsWithItsUnit) {
    auto* spawns = Create<TestSpawns>("Spawns");
    spawns->points[1].Reset(world.CreateObject("Spawn"));
    Unit bot = MakeUnit("Bot", 1, "Unit_Enemy");
    bot.hp->Damage(0, 1, 100.0f);
    // The unit goes while its 7 s wait is running, although a spawn point is ready. The wait must
    // not touch it any more, so neither a respawn nor an error may follow, and the test no longer
    // uses the unit's pointers.
    world.Destroy(bot.root);
    StepFor(8.0);
    EXPECT_EQ(heard.Count(Message::Respawn), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

class NetworkHitPointsTest : public HitPointsTest {
protected:
    void SetUp() override {
        // The services come first and get a step, so that they are ready when the target is set up
        // and can be found by its view id.
        master = Create<RecordingMaster>("Master");
        events = Create<RecordingNetEventsDispatcher>("Events");
        container = Create<HitPointsContainer>("HitPoints");
        Step();
        // The target: view 1001, a remote peer's unit, 100 hit points.
        target = MakeNetUnit("Target", 1001, false);
        // The attacker's identity as the master knows it: performer 2002 is player 22.
        attacker = world.CreateObject("Attacker")->AddComponent<SingleNetPlayer>();
        attacker->SetPlayerID(22);
        attacker->SetTeamID(3);
        // The master's table leads from a performer's view to the player behind it. Damage by
        // performer 2002 is therefore believed from sender 22, and performer 4004, who is not in
        // the table, from no ordinary peer.
        master->players[2002] = attacker;
        master->players[1001] = target.root->GetComponent<INetPlayer>();
    }

    Unit MakeNetUnit(const std::string& name, int viewId, bool local) {
        Unit unit;
        unit.root = world.CreateObject(name);
        unit.body = unit.root->AddComponent<Engine::BoxCollider>();
        auto* sync = unit.root->AddComponent<RecordingSync>();
        sync->viewId = viewId;
        // Decides whose unit this is: a local one is simulated on this device and announces its
        // death, a remote one leaves that to its own peer.
        sync->isLocal = local;
        sync->team = 1;
        unit.root->AddComponent<SimpleNetPlayer>();
        unit.root->AddComponent<TestSettingsContainer>()->settings = MakeSettings({{SettingName::HP, 0.0f, 100.0f, 100.0f}});
        unit.hp = unit.root->AddComponent<HitPointsSystem>();
        unit.hp->Init();
        Step();
        return unit;
    }

    void ReceiveDamage(float damage, int performer, NetSender sender) {
        // The payload is view, damage, performer, team and sender, the order in which the unit's
        // own Damage event is read below.
        events->Receive(NetEvent::Damage, {1001, damage, performer, 1, sender});
    }

    RecordingMaster* master = nullptr;
    RecordingNetEventsDispatcher* events = nullptr;
    HitPointsContainer* container = nullptr;
    SingleNetPlayer* attacker = nullptr;
    Unit target;
};

TEST_F(NetworkHitPointsTest, DamageIsRelayedAndAcceptedOnlyFromItsPerformerOrTheMaster) {
    ASSERT_EQ(container->Find(1001), target.hp);
    // A hit dealt here does two things: it lowers the points from 100 to 90 at once, and it raises
    // one event for the other peers.
    target.hp->Damage(2002, 1, 10.0f);
    ASSERT_EQ(events->raised.size(), 1u);
    EXPECT_EQ(events->raised[0].event, NetEvent::Damage);
    EXPECT_EQ(Get<int>(events->raised[0].payload, 0), 1001);
    EXPECT_FLOAT_EQ(Get<float>(events->raised[0].payload, 0), 10.0f);
    EXPECT_EQ(Get<int>(events->raised[0].payload, 1), 2002);
    EXPECT_FLOAT_EQ(target.HP().current, 90.0f);

    struct Case {
        const char* name;
        float damage;
        int performer;
        NetSender sender;
        float after;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The rows build on each other, as the target is not healed between them. Six refused messages
    // leave it at 90, then 15 brings it to 75 and 5 to 70. The master is believed even for
    // performer 4004. A new row changes the expected values of those after it.
    for (const Case& c : {Case{"a forged performer", 50.0f, 2002, NetSender{23, false}, 90.0f},
                          Case{"a performer nobody plays", 50.0f, 4004, NetSender{22, false}, 90.0f},
                          Case{"not a number", nan, 2002, NetSender{22, false}, 90.0f},
                          Case{"endless", inf, 2002, NetSender{22, false}, 90.0f},
                          Case{"negative: a heal", -50.0f, 2002, NetSender{22, false}, 90.0f},
                          Case{"beyond the maximum", 101.0f, 2002, NetSender{22, false}, 90.0f},
                          Case{"from its performer", 15.0f, 2002, NetSender{22, false}, 75.0f},
                          Case{"from the master", 5.0f, 4004, NetSender{-1, true}, 70.0f}}) {
        SCOPED_TRACE(c.name);
        ReceiveDamage(c.damage, c.performer, c.sender);
        EXPECT_FLOAT_EQ(target.HP().current, c.after);
    }
    // Without a sender the event is not taken either.
    events->Receive(NetEvent::Damage, {1001, 5.0f, 2002, 1});
    EXPECT_FLOAT_EQ(target.HP().current, 70.0f);
    EXPECT_TRUE(log.Contains("refused", Engine::LogLevel::Error));
    // An unknown view.
    events->Receive(NetEvent::Damage, {9, 5.0f, 2002, 1, NetSender{22, false}});
    EXPECT_TRUE(log.Contains("Hp system '9' is not found", Engine::LogLevel::Error));
}

TEST_F(NetworkHitPointsTest, ARespawnIsTakenFromTheUnitsOwnPeerOrTheMaster) {
    // Applies the damage as if it came from the network, so the unit is dead without an event
    // being raised for it.
    target.hp->DamageReceive(2002, 1, 100.0f);
    ASSERT_TRUE(target.HP().Minimum());
    auto* ownerOfTarget = world.CreateObject("TargetOwner")->AddComponent<SingleNetPlayer>();
    ownerOfTarget->SetPlayerID(11);
    // Replaces the entry made in SetUp: the target now belongs to player 11, and the attacker,
    // player 22, has no right to bring it back.
    master->players[1001] = ownerOfTarget;
    const glm::quat turn = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    events->Receive(NetEvent::Respawn, {1001, glm::vec3(5.0f, 0.0f, 0.0f), turn, NetSender{22, false}});
    EXPECT_TRUE(target.HP().Minimum());
    // The right peer, but a position that is not a number. It comes before the valid message,
    // because the unit must still be dead for the refusal to be visible.
    events->Receive(NetEvent::Respawn, {1001, glm::vec3(NAN, 0.0f, 0.0f), turn, NetSender{11, false}});
    EXPECT_TRUE(target.HP().Minimum());
    events->Receive(NetEvent::Respawn, {1001, glm::vec3(5.0f, 0.0f, 0.0f), turn, NetSender{11, false}});
    EXPECT_FLOAT_EQ(target.HP().current, 100.0f);
    EXPECT_EQ(target.root->Position(), glm::vec3(5.0f, 0.0f, 0.0f));
    // The remote unit is not simulated here: its death raised nothing and started no respawn.
    for (const auto& raised : events->raised) EXPECT_NE(raised.event, NetEvent::PlayerDead);
}

TEST_F(NetworkHitPointsTest, ALocalDeathIsAnnouncedToAllPeers) {
    Unit mine = MakeNetUnit("Mine", 3003, true);
    mine.hp->Damage(2002, 2, 100.0f);
    // Stays false if no PlayerDead event is raised, so a missing announcement fails the test
    // instead of skipping the checks in the loop.
    bool announced = false;
    for (const auto& raised : events->raised)
        if (raised.event == NetEvent::PlayerDead) {
            announced = raised.toAll;
            EXPECT_EQ(Get<int>(raised.payload, 0), 3003);
            EXPECT_EQ(Get<int>(raised.payload, 1), 2002);
        }
    EXPECT_TRUE(announced);
}

TEST_F(NetworkHitPointsTest, ARemoteUnitReportsHitsOfThisDevicesPlayerToTheMaster) {
    auto* statistics = Create<QorvTest::TestService>("Statistics", StaticType::Statistics);
    target.hp->SetProcessor(std::make_unique<RemoteHPSystemProcessor>());
    target.hp->AddSubscriber(&heard);
    auto* mine = world.CreateObject("Mine")->AddComponent<SingleNetPlayer>(); // team 0: this device's
    master->players[5005] = mine;
    random.share = 0.5f;
    // 10 plus half of the span of 5 gives 12.5. This processor sends the value on to the master
    // and leaves the points alone, while the player's own feedback, such as the Hit message and
    // the statistics, does not wait for the master's answer.
    target.hp->Process(5005, target.body, Weapon(10.0f, 15.0f).get(), glm::vec3(0.0f), 0);
    ASSERT_EQ(master->damages.size(), 1u);
    EXPECT_EQ(master->damages[0].viewId, 1001);
    EXPECT_FLOAT_EQ(master->damages[0].damage, 12.5f); // not truncated
    EXPECT_FLOAT_EQ(target.HP().current, 100.0f);      // the master decides
    EXPECT_EQ(statistics->received.size(), 2u);
    EXPECT_EQ(ToUI(Message::BattleAchieveRequest).size(), 1u);
    EXPECT_EQ(heard.Count(Message::Hit), 1u);
    // A team mate without team damage: refused with an error.
    mine->SetTeamID(1);
    target.hp->Process(5005, target.body, Weapon(10.0f, 15.0f).get(), glm::vec3(0.0f), 1);
    EXPECT_EQ(master->damages.size(), 1u);
    EXPECT_TRUE(log.Contains("nwPlayer.TeamID == hpSystem.Team! Team: 1", Engine::LogLevel::Error));
}

class CollidersRegistryTest : public WeaponsFixture {};

TEST_F(CollidersRegistryTest, TheFirstThingOfAColliderWinsAndADestroyedOneIsForgotten) {
    Engine::BoxCollider* box = Box("Crate", glm::vec3(0.0f));
    auto* first = box->Owner()->AddComponent<RecordingCollider>();
    auto* second = box->Owner()->AddComponent<RecordingCollider>();
    colliders->AddCollidable(box, first);
    // The second thing does not replace the first while an entry exists. It is only accepted
    // further down, after the collider has been removed.
    colliders->AddCollidable(box, second);
    EXPECT_EQ(colliders->GetCollider(box), first);
    colliders->RemoveCollidable({box});
    EXPECT_EQ(colliders->GetCollider(box), nullptr);
    colliders->AddCollidable(box, second);
    EXPECT_EQ(colliders->GetCollider(box), second);
    // Only the thing is destroyed; the box lives on and is still a valid key. The lookup must
    // answer null and not hand out a pointer to the destroyed component.
    world.Destroy(second);
    Step();
    EXPECT_EQ(colliders->GetCollider(box), nullptr); // the thing went: the entry goes too
}

TEST_F(CollidersRegistryTest, ACollidersEntryDoesNotOutliveASceneLoad) {
    // The registry has to outlive the scene for this test to mean something: it is the same
    // registry that meets the new colliders with its old entries behind it.
    colliders->Owner()->SetSurvivesSceneLoad(true);
    for (int i = 0; i < 8; ++i) {
        Engine::BoxCollider* box = Box("Crate" + std::to_string(i), glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        colliders->AddCollidable(box, box->Owner()->AddComponent<RecordingCollider>());
    }
    EXPECT_EQ(colliders->Count(), 8u);
    world.ClearScene();
    Step();
    // New colliders may take the old ones' memory: none of them is taken for an old thing, and
    // each takes its own new thing.
    for (int i = 0; i < 8; ++i) {
        Engine::BoxCollider* box = Box("New" + std::to_string(i), glm::vec3(0.0f));
        // Looked up before it is registered. A registry that compared bare addresses could find an
        // old entry here if the new box took over the memory of an old one.
        EXPECT_EQ(colliders->GetCollider(box), nullptr);
        auto* thing = box->Owner()->AddComponent<RecordingCollider>();
        colliders->AddCollidable(box, thing);
        EXPECT_EQ(colliders->GetCollider(box), thing);
    }
    // Eight and not sixteen: the entries of the cleared scene are gone, not just hidden from the
    // lookup.
    EXPECT_EQ(colliders->Count(), 8u);
}

} // namespace
} // namespace QorvWeaponsTest
