// Unit network identities: the sync-backed and the single-device identity, the switch of a unit's
// parts, layer and name by locality, respawn points; and the network service's stand-ins.

#include "tests/action/units/ActionDoubles.h"
#include "tests/action/units/NetworkDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/units/ActionLayers.h"
#include "action/units/NetObjectsDisabler.h"
#include "action/units/SimpleNetPlayer.h"
#include "action/units/SingleNetPlayer.h"
#include "action/units/bots/EmptyAI.h"
#include "action/units/Spawn.h"
#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IRespawnController.h"

#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qorv;
using namespace QorvActionTest;

// Builds small units in the fixture's world, attaches recording controllers, syncs and brains to
// them, and checks what the identity parts answer from these. Identities are queried directly. The
// parts switch runs when a test calls Init on it, while spawn points are driven by Step. The
// service doubles are found through the shared registry, so a test creates them before the code
// that looks them up. The last test exercises the doubles themselves, which other tests can rely
// on.
class NetIdentityTest : public QorvTest::CoreFixture {};

TEST_F(NetIdentityTest, TheSyncBackedIdentityReadsItsSyncAndController) {
    Engine::SceneObject* unit = world.CreateObject("Unit");
    auto* identity = unit->AddComponent<SimpleNetPlayer>();
    // Without a sync or a controller: a unit of single play, on this device, of the team it was
    // given.
    EXPECT_FALSE(identity->IsMine());
    // With nothing attached the two questions differ: the unit is not mine, yet it counts as
    // local.
    EXPECT_TRUE(identity->IsLocal());
    EXPECT_EQ(identity->TeamID(), 0);
    identity->SetTeamID(4);
    EXPECT_EQ(identity->TeamID(), 4);
    EXPECT_EQ(identity->NickName(), "");
    EXPECT_EQ(identity->Sync(), nullptr);

    // Both parts are added after the identity has already answered without them, so an earlier
    // empty lookup must not be kept as final.
    auto* controller = unit->AddComponent<RecordingController>();
    controller->mine = true;
    auto* sync = unit->AddComponent<RecordingSync>();
    sync->isLocal = true;
    sync->viewId = 1001;
    sync->nickName = "Kite";
    sync->team = 2;
    // The player number waits for the sync to have been looked up.
    EXPECT_EQ(identity->PlayerID(), 0);
    // This call makes the identity find its sync, so PlayerID gives 0 before it and 1001 after it;
    // the order of these checks matters.
    EXPECT_EQ(identity->TeamID(), 2);
    EXPECT_EQ(identity->PlayerID(), 1001);
    identity->SetTeamID(5); // the team belongs to the sync
    EXPECT_EQ(identity->TeamID(), 2);
    // The sync's own isMine is still false here, so the true answer comes from the controller.
    EXPECT_TRUE(identity->IsMine());
    EXPECT_TRUE(identity->IsLocal());
    sync->isLocal = false;
    EXPECT_FALSE(identity->IsLocal()) << "with a sync view, the view says";
    EXPECT_EQ(identity->NickName(), "Kite");
    EXPECT_EQ(identity->Sync(), sync);
    EXPECT_EQ(identity->Transform(), unit);
    EXPECT_EQ(identity->WeaponId(), 0);
    EXPECT_EQ(identity->Description(), "[StaticPattern] ");
}

// No controller is attached, so the team alone decides: team 3 gives "Player 3" and not mine,
// though the unit is still local.
TEST_F(NetIdentityTest, TheSingleDeviceIdentityIsNamedByItsTeamAndIsMineForTeamZero) {
    struct Row {
        int team;
        const char* name;
        bool mine;
    };
    for (const Row& row : {Row{0, "Player 0", true}, Row{3, "Player 3", false}}) {
        auto* identity = Create<SingleNetPlayer>("Unit");
        identity->SetTeamID(row.team);
        Step();
        EXPECT_EQ(identity->NickName(), row.name);
        EXPECT_EQ(identity->IsMine(), row.mine);
        EXPECT_TRUE(identity->IsLocal());
        EXPECT_EQ(identity->Sync(), nullptr);
    }
}

TEST_F(NetIdentityTest, APartsSwitchGivesLayersAndNamesByLocality) {
    struct Row {
        bool mine;
        int brain; // 0 none, 1 a main bot, 2 another bot
        const char* name;
        const char* layer;
    };
    // A main bot outranks ownership: the fourth row is mine but still becomes [AI] on the remote
    // layer. A bot that is not main changes nothing, so the last row is named like a plain remote
    // unit.
    const Row rows[] = {
        {true, 0, "Unit[MINE]", "LocalPlayer"},   {false, 0, "Unit[REMOTE]", "RemotePlayer"},
        {false, 1, "Unit[AI]", "RemotePlayer"},    {true, 1, "Unit[AI]", "RemotePlayer"},
        {false, 2, "Unit[REMOTE]", "RemotePlayer"},
    };
    // The brains are declared outside the loop because the controllers point to them; they must
    // outlive each row's unit.
    BOTS::EmptyAI mainBot;
    mainBot.SetMain(true);
    BOTS::EmptyAI bot;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::SceneObject* unit = world.CreateObject("Unit");
        Engine::SceneObject* hands = world.CreateObject("Hands", unit);
        Engine::SceneObject* body = world.CreateObject("Body", unit);
        // Bone is in neither list and sits two levels below the unit, so its layer shows that the
        // change reaches the whole hierarchy.
        Engine::SceneObject* bone = world.CreateObject("Bone", body);
        auto* controller = unit->AddComponent<RecordingController>();
        controller->mine = row.mine;
        controller->ai = row.brain == 1 ? &mainBot : row.brain == 2 ? &bot : nullptr;
        auto* disabler = unit->AddComponent<NetObjectsDisabler>();
        disabler->mineObjects = {Engine::Ref<Engine::SceneObject>(hands)};
        disabler->otherObjects = {Engine::Ref<Engine::SceneObject>(body)};
        disabler->Init();
        // Taken from the expected layer and not from row.mine, because a main bot that is mine
        // must still show its body and hide its hands.
        const bool local = std::string(row.layer) == "LocalPlayer";
        EXPECT_EQ(unit->Name(), row.name);
        EXPECT_EQ(hands->ActiveSelf(), local);
        EXPECT_EQ(body->ActiveSelf(), !local);
        for (Engine::SceneObject* object : {unit, hands, body, bone}) EXPECT_EQ(object->Layer(), NameToLayer(row.layer));
        world.DestroyImmediate(unit);
    }
    // Without a controller nothing changes.
    Engine::SceneObject* prop = world.CreateObject("Prop");
    prop->AddComponent<NetObjectsDisabler>()->Init();
    EXPECT_EQ(prop->Name(), "Prop");
    EXPECT_EQ(prop->Layer(), 0);
    // If both names were unknown, both would give -1 and the layer checks in the loop could pass
    // without proving anything.
    EXPECT_NE(NameToLayer("LocalPlayer"), NameToLayer("RemotePlayer"));
    // An unknown name gives -1, which must not be used as a shift count as in the mask check
    // below: a negative shift is undefined.
    EXPECT_EQ(NameToLayer("NoSuchLayer"), -1);
    // The physics layer masks know the action layers by the same names.
    EXPECT_EQ(Engine::LayerMask::GetMask({"LocalPlayer"}).value, 1 << NameToLayer("LocalPlayer"));
}

// The respawn-point service as far as the points' registration.
class RecordingRespawns : public StaticBehaviour, public IRespawnController {
public:
    // One list keeps joins and leaves in order, as a sign and the team. Texts stay readable after
    // the spawn point is gone.
    std::vector<std::string> calls;
    // The method's name hides the enum inside the class, so the enum needs its namespace here.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RespawnController; }
    void Register(Spawn* spawn) override { calls.push_back("+" + std::to_string(spawn->Team())); }
    void UnRegister(Spawn* spawn) override { calls.push_back("-" + std::to_string(spawn->Team())); }
};

TEST_F(NetIdentityTest, ASpawnPointJoinsTheRespawnServiceWhenItStartsAndLeavesWhenDestroyed) {
    auto* respawns = Create<RecordingRespawns>("Respawns");
    Engine::SceneObject* point = world.CreateObject("Spawn");
    point->SetLocalPosition({4.0f, 0.0f, -2.0f});
    auto* spawn = point->AddComponent<Spawn>();
    // Set before the first Step, so the point registers with team 1 and not with its initial team.
    spawn->SetTeam(1);
    EXPECT_EQ(spawn->Position(), glm::vec3(4.0f, 0.0f, -2.0f));
    EXPECT_TRUE(respawns->calls.empty());
    Step();
    world.Destroy(point);
    Step();
    // "-1" is a leave by team 1, not a negative number; the team is still readable when the point
    // leaves.
    EXPECT_EQ(respawns->calls, (std::vector<std::string>{"+1", "-1"}));
    // Without the service a point stays alone.
    world.DestroyImmediate(respawns->Owner());
    // No expectation follows: the case passes if the point starts without a service to join.
    Create<Spawn>("Alone");
    Step();
}

TEST_F(NetIdentityTest, TheNetworkStandInsRegisterAndRecordWhatTheyAreAsked) {
    auto* master = Create<RecordingMaster>("Master");
    auto* events = Create<RecordingNetEventsDispatcher>("Events");
    auto* connector = Create<RecordingConnector>("Connector");
    EXPECT_EQ(ExtensionsBase::Instance<IMaster>(StaticType::Master), master);
    EXPECT_EQ(ExtensionsBase::Instance<INetEventsDispatcher>(StaticType::NetEventsDispatcher), events);
    EXPECT_EQ(ExtensionsBase::Instance<IConnector>(StaticType::Connector), connector);

    QorvTest::BusWatcher watcher;
    events->AddSubscriber(&watcher);
    connector->AddSubscriber(&watcher);
    // Raising only records the event and sends nothing to subscribers, so the watcher's first
    // message comes from Receive.
    events->RaiseEventAll(NetEvent::PlayerDead, {7, 3});
    events->Receive(NetEvent::Damage, {1001, 12.5f});
    connector->Join();
    ASSERT_EQ(events->raised.size(), 1u);
    EXPECT_TRUE(events->raised[0].toAll);
    EXPECT_EQ(events->raised[0].event, NetEvent::PlayerDead);
    ASSERT_EQ(watcher.Messages(), (std::vector<Message>{Message::NetMessageReceive, Message::JoinRoom}));
    const MessageParameters& received = watcher.received[0].parameters;
    // The index counts values of the requested type, not places in the list. The parameters are
    // Damage, 1001, 12.5, and each is number 0 of its own type.
    EXPECT_EQ(ExtensionMethods::Get<NetEvent>(received, 0), NetEvent::Damage);
    EXPECT_EQ(ExtensionMethods::Get<int>(received, 0), 1001);
    EXPECT_FLOAT_EQ(ExtensionMethods::Get<float>(received, 0), 12.5f);
    master->Damage(4, 1001, 30.0f, 2);
    EXPECT_EQ(master->damages.size(), 1u);
    // Reporting damage by performer 4 adds no player; the players map is still empty, so the
    // lookup gives null.
    EXPECT_EQ(master->GetPlayerByOwnerID(4), nullptr);
}

} // namespace
