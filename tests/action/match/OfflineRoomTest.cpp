/*
 * Runs the offline room as one device playing alone: the connector opens and joins the room,
 * spawns units through the loader and the spawn points, and makes them numbered players the master
 * can look up. Joins and battle events pass through the dispatcher to its subscribers, while the
 * master hands phases and times on to its own. Bus watchers record what is heard, in order. The
 * last test adds the game rules, statistics and rank ladder and plays one match by the clock.
 * Services and subscribers are in place before the first Step, and units spawn after it.
 */
#include "tests/action/weapons/WeaponsFixture.h"
#include "tests/core/CoreFixture.h"

#include "action/match/room/OfflineConnector.h"
#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflinePlayerData.h"
#include "action/match/room/OfflineSync.h"
#include "action/match/room/OfflineTeamManager.h"
#include "action/match/contracts/GamePhase.h"
#include "action/match/BattleRankSystem.h"
#include "action/match/Statistics.h"
#include "action/match/rules/GameRules.h"
#include "action/match/spawns/RespawnController.h"
#include "action/units/Spawn.h"
#include "core/types/BattleResult.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/IUnitsLoader.h"
#include "action/weapons/contracts/NetSender.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameter.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace Qorv;

namespace {

// Builds plain unit objects and records what it was asked for.
class PlainUnitsLoader : public StaticBehaviour, public IUnitsLoader {
public:
    // One entry per Create call, in call order, so a test can tell how many units were really
    // built and which of them was the player's own.
    struct Call {
        int unitId;
        bool isMine;
    };
    std::vector<Call> calls;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UnitsLoader; }
    // Returns a bare object without an OfflineSync; the sync the tests later find on a unit was
    // added after the loader handed it over. The AI argument is ignored, so bots are built just
    // like the player.
    Engine::SceneObject* Create(int unitId, bool isMine, IAI*) override {
        // Recorded before the name is made, so numbering starts at one: the first unit is Unit_1.
        calls.push_back({unitId, isMine});
        return Owner()->GetWorld()->CreateObject("Unit_" + std::to_string(calls.size()));
    }
    // Places come from the spawn service in these tests, so the loader offers none.
    Engine::SceneObject* GetRandomSpawn() override { return nullptr; }
};

class OfflineRoomTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        master = Create<OfflineMaster>("Master");
        events = Create<OfflineEventsDispatcher>("Events");
        spawns = Create<QorvWeaponsTest::TestSpawns>("Spawns");
        loader = Create<PlainUnitsLoader>("Loader");
        connector = Create<OfflineConnector>("Connector");
        for (int team : {0, 1}) {
            Engine::SceneObject* point = world.CreateObject("Point_" + std::to_string(team));
            // Team 0 gets (0, 0, 5) and team 1 gets (10, 0, 5). The points must differ, or a unit
            // placed on the wrong side would still pass the position check.
            point->SetPosition(glm::vec3(10.0f * team, 0.0f, 5.0f));
            spawns->points[team] = Engine::Ref<Engine::SceneObject>(point);
        }
        // Subscribed before the Step below, because the room is created and joined by the end of
        // it and the first test expects to hear both messages.
        connector->AddSubscriber(&room);
        events->AddSubscriber(&net);
        master->AddSubscriber(&clock);
        Step();
    }

    // Finds the sender by type, wherever it stands among the parameters, and copies it out. The
    // result is empty when the message carries none.
    static std::optional<NetSender> Sender(const MessageParameters& parameters) {
        for (const MessageParameter& p : parameters)
            if (const NetSender* sender = p.As<NetSender>()) return *sender;
        return std::nullopt;
    }

    // Set in SetUp and never deleted here; they are null until then.
    OfflineMaster* master = nullptr;
    OfflineEventsDispatcher* events = nullptr;
    QorvWeaponsTest::TestSpawns* spawns = nullptr;
    PlainUnitsLoader* loader = nullptr;
    OfflineConnector* connector = nullptr;
    // Three separate ears: room hears the connector, net the dispatcher and clock the master, so a
    // message heard by the wrong audience shows up as a wrong count.
    QorvTest::BusWatcher room{"Room"};
    QorvTest::BusWatcher net{"Net"};
    QorvTest::BusWatcher clock{"Clock"};
};

TEST_F(OfflineRoomTest, TheRoomIsCreatedAndJoinedOnThisDeviceWhichIsItsMasterUntilItLeaves) {
    // Compares the whole list, so a repeated or additional message fails as much as a wrong order.
    EXPECT_EQ(room.Messages(), (std::vector<Message>{Message::CreateRoom, Message::JoinRoom}));
    EXPECT_TRUE(connector->IsMaster());
    ASSERT_NE(connector->SpawnWithTeam(false, 0), nullptr);
    EXPECT_EQ(connector->PlayersCount(), 1);

    // Sent through the registry by service type, as other code would reach the connector; the
    // second leave further down calls the connector directly.
    ExtensionsBase::Reaction(StaticType::Connector, Message::Disconnect, {});
    EXPECT_EQ(room.received.back().message, Message::Disconnected);
    // Get counts only the parameters of the type asked for, so index 0 is the first string in the
    // message, whatever else is carried beside it.
    EXPECT_EQ(ExtensionMethods::Get<std::string>(room.received.back().parameters, 0), "Player");
    EXPECT_FALSE(connector->IsMaster());
    EXPECT_EQ(connector->PlayersCount(), 0);
    // Out of the room nothing spawns; a second leave says nothing.
    EXPECT_EQ(connector->SpawnWithTeam(true, 0), nullptr);
    EXPECT_TRUE(log.Contains("not in a room", Engine::LogLevel::Error));
    EXPECT_EQ(connector->Join(world.CreateObject("Late"), true), nullptr);
    EXPECT_TRUE(log.Contains("Late cannot join: not in a room", Engine::LogLevel::Error));
    // The count is taken after the refused spawn and join, so the comparison covers the second
    // Disconnect alone.
    const size_t heard = room.received.size();
    connector->Reaction(Message::Disconnect, {});
    EXPECT_EQ(room.received.size(), heard);
    // A new room starts from an empty count.
    connector->CreateRoom();
    EXPECT_TRUE(connector->IsMaster());
    EXPECT_EQ(connector->PlayersCount(), 0);
}

TEST_F(OfflineRoomTest, SpawnsBuildThePlayerAndBotsHereFillTheTeamsAndAnnounceThemToTheRoom) {
    Engine::SceneObject* player = connector->SpawnWithTeam(false, 0);
    std::vector<Engine::SceneObject*> bots;
    // The first argument asks for a bot. Team 0 is passed for all three, yet it does not decide
    // their side: the teams stand 1-0 after the player, so bot_0 goes to team 1, bot_1 to team 0
    // on the 1-1 tie, and bot_2 to team 1 at 2-1.
    for (int i = 0; i < 3; ++i) bots.push_back(connector->SpawnWithTeam(true, 0));
    ASSERT_NE(player, nullptr);
    for (auto* bot : bots) ASSERT_NE(bot, nullptr);
    EXPECT_EQ(connector->PlayersCount(), 4);
    ASSERT_EQ(loader->calls.size(), 4u);
    EXPECT_TRUE(loader->calls[0].isMine);
    EXPECT_FALSE(loader->calls[1].isMine);

    // What one unit should look like from its sync and from the master. Views are numbered from 1
    // in the order of joining, across player and bots together.
    struct Expected {
        Engine::SceneObject* unit;
        int viewId;
        int team;
        bool mine;
        std::string nick;
    };
    // The bots take the team with fewer units, the lower number on a tie.
    const std::vector<Expected> expected{{player, 1, 0, true, "Player"},
                                         {bots[0], 2, 1, false, "bot_0"},
                                         {bots[1], 3, 0, false, "bot_1"},
                                         {bots[2], 4, 1, false, "bot_2"}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.nick);
        auto* sync = e.unit->GetComponent<OfflineSync>();
        ASSERT_NE(sync, nullptr);
        // Bots run on this device and so are local too; IsMine is what sets the player's unit
        // apart.
        EXPECT_TRUE(sync->IsLocal());
        EXPECT_EQ(sync->IsMine(), e.mine);
        EXPECT_EQ(sync->ViewID(), e.viewId);
        EXPECT_EQ(sync->Team(), e.team);
        EXPECT_EQ(sync->NickName(), e.nick);
        EXPECT_EQ(e.unit->Position(), spawns->points[e.team]->Position());
        // The view number doubles as the key for the master's lookup, and the identity found must
        // lead back to the same unit.
        INetPlayer* identity = master->GetPlayerByOwnerID(e.viewId);
        ASSERT_NE(identity, nullptr);
        EXPECT_EQ(identity->Transform(), e.unit);
        EXPECT_EQ(identity->TeamID(), e.team);
    }
    // The master's own team is the player's, even though the last bot joined team 1.
    EXPECT_EQ(master->Team(), 0);

    // A unit built elsewhere joins where it stands, as the next player of the room.
    Engine::SceneObject* walkIn = world.CreateObject("WalkIn");
    walkIn->SetPosition(glm::vec3(3.0f));
    INetPlayer* joined = connector->Join(walkIn, true);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->Sync()->ViewID(), 5);
    // The sides stand two against two at this point, so team 0 agrees with the tie rule.
    EXPECT_EQ(joined->TeamID(), 0);
    EXPECT_EQ(walkIn->Position(), glm::vec3(3.0f));
    EXPECT_EQ(master->GetPlayerByOwnerID(5), joined);
    // Still four: joining an existing unit must not ask the loader for another one.
    EXPECT_EQ(loader->calls.size(), 4u);
    // Takes the walk-in's announcement off both watchers, so that the checks below see just the
    // four spawned units.
    net.received.pop_back();
    room.received.pop_back();

    // Each join is told to the room's subscribers and raised to the room, by this device as master.
    ASSERT_EQ(room.Count(Message::Connected), 4u);
    // The last one left is bot_2's, the fourth to join.
    EXPECT_EQ(ExtensionMethods::Get<int>(room.received.back().parameters, 0), 4);
    ASSERT_EQ(net.received.size(), 4u);
    for (size_t i = 0; i < net.received.size(); ++i) {
        const MessageParameters& p = net.received[i].parameters;
        EXPECT_EQ(ExtensionMethods::Get<NetEvent>(p, 0), NetEvent::PlayerInstatiated);
        // Events are numbered from 0 and views from 1, so event 0 must name the player with view
        // 1. This holds only if joins are raised in spawn order.
        EXPECT_EQ(ExtensionMethods::Get<INetPlayer*>(p, 0), master->GetPlayerByOwnerID(static_cast<int>(i) + 1));
        ASSERT_TRUE(Sender(p));
        EXPECT_TRUE(Sender(p)->master);
        // This device speaks as its player, whose view is given before its join is raised.
        EXPECT_EQ(Sender(p)->playerId, 1);
    }
}

TEST_F(OfflineRoomTest, ASpawnWithoutAPointALoaderOrRoomLeftBuildsNothingWithOneErrorLine) {
    // Removed before any spawn: the player takes team 0, which pushes the bot to team 1, now
    // without a point.
    spawns->points.erase(1);
    ASSERT_NE(connector->SpawnWithTeam(false, 0), nullptr);
    EXPECT_EQ(connector->SpawnWithTeam(true, 0), nullptr); // the bot's team 1 has no point
    EXPECT_TRUE(log.Contains("no unit spawned for team 1: no spawn point", Engine::LogLevel::Error));
    // The loader was asked once, for the player. The point is looked up before a unit is built, so
    // a refusal leaves no stray object, player or event behind.
    EXPECT_EQ(loader->calls.size(), 1u);
    EXPECT_EQ(connector->PlayersCount(), 1);
    EXPECT_EQ(net.received.size(), 1u);

    // The room already holds one player, so this limit is reached at once. Team 0 still has its
    // point, which leaves the limit as the reason for the refusal.
    connector->maxPlayers = 1;
    EXPECT_EQ(connector->SpawnWithTeam(false, 0), nullptr);
    EXPECT_TRUE(log.Contains("the room is full", Engine::LogLevel::Error));
}

TEST_F(OfflineRoomTest, EventsReachTheRoomInTheOrderRaisedWithTheirSenderAndDeathsAsPlayers) {
    connector->SpawnWithTeam(false, 0);
    connector->SpawnWithTeam(true, 0);
    // Drops the two joins, so net starts the test empty.
    net.received.clear();
    // An event raised while one is handed on comes after it, to every subscriber.
    QorvTest::BusWatcher second{"Second"};
    // Net subscribed before second. If the nested Timer were sent at once, second would hear it
    // ahead of StartBattle; the expected order shows that it waits until StartBattle has reached
    // everyone. The condition keeps Timer from raising another event in turn.
    net.onReaction = [this](Message, const MessageParameters& p) {
        if (ExtensionMethods::Get<NetEvent>(p, 0) == NetEvent::StartBattle) events->RaiseEventAll(NetEvent::Timer, {5});
    };
    events->AddSubscriber(&second);
    events->RaiseEventAll(NetEvent::StartBattle, {});
    ASSERT_EQ(second.received.size(), 2u);
    EXPECT_EQ(ExtensionMethods::Get<NetEvent>(second.received[0].parameters, 0), NetEvent::StartBattle);
    EXPECT_EQ(ExtensionMethods::Get<NetEvent>(second.received[1].parameters, 0), NetEvent::Timer);
    net.onReaction = nullptr;

    // A death as the hit points raise it: the two views become the room's players.
    second.received.clear();
    // The first view is the one who died and the second the one who killed: here bot_0 falls to
    // the player.
    events->RaiseEventAll(NetEvent::PlayerDead, {2, 1});
    ASSERT_EQ(second.received.size(), 1u);
    const MessageParameters& death = second.received[0].parameters;
    EXPECT_EQ(ExtensionMethods::Get<INetPlayer*>(death, 0), master->GetPlayerByOwnerID(2));
    EXPECT_EQ(ExtensionMethods::Get<INetPlayer*>(death, 1), master->GetPlayerByOwnerID(1));
    // The view numbers stay in the message beside the players, so a subscriber may read either.
    EXPECT_EQ(ExtensionMethods::Get<int>(death, 0), 2);
    // Views the room does not hold are dropped.
    events->RaiseEventAll(NetEvent::PlayerDead, {2, 77});
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_TRUE(log.Contains("PlayerDead of view 2 by 77 dropped", Engine::LogLevel::Error));
    // To the other peers: there are none.
    events->RaiseEvent(NetEvent::Effect, {});
    // RaiseEvent without All does not come back to this device's own subscribers, so the count
    // stays at one.
    EXPECT_EQ(second.received.size(), 1u);
    // A peer's event keeps its sender.
    events->Receive(NetEvent::Timer, {3}, NetSender{9, false});
    ASSERT_EQ(second.received.size(), 2u);
    // Player 9 is not in this room; the sender passed to Receive is kept rather than replaced by
    // this device's player 1.
    EXPECT_EQ(Sender(second.received[1].parameters)->playerId, 9);
    EXPECT_FALSE(Sender(second.received[1].parameters)->master);
    // The watcher is a local that ends with this test, while the dispatcher belongs to the fixture
    // and would keep a pointer to it.
    events->RemoveSubscriber(&second);
}

TEST_F(OfflineRoomTest, TheMasterHandsOnTheMastersPhasesAndTimesAndRefusesOthers) {
    // The sender is given as player number and master flag.
    struct Case {
        const char* name;
        NetEvent event;
        int value;
        NetSender sender;
        bool handedOn;
    };
    // Two grounds for refusal are kept apart: the middle pair has usable values from a peer that
    // is not master, the last pair comes from the master with numbers that are no phase.
    const std::vector<Case> cases{
        {"a phase from the master", NetEvent::GamePhase, 3, {1, true}, true},
        {"a time from the master", NetEvent::Timer, 59, {1, true}, true},
        {"a phase from another peer", NetEvent::GamePhase, 2, {4, false}, false},
        {"a time from another peer", NetEvent::Timer, 0, {4, false}, false},
        {"a phase the match has not", NetEvent::GamePhase, 7, {1, true}, false},
        {"a negative phase", NetEvent::GamePhase, -1, {1, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.received.clear();
        events->Receive(c.event, {c.value}, c.sender);
        ASSERT_EQ(clock.received.size(), c.handedOn ? 1u : 0u);
        if (!c.handedOn) continue;
        const MessageParameters& p = clock.received[0].parameters;
        EXPECT_EQ(ExtensionMethods::Get<int>(p, 0), c.value);
        if (c.event == NetEvent::Timer) {
            EXPECT_EQ(clock.received[0].message, Message::Timer);
            // A time is handed on together with the phase it counts for, which the master adds
            // itself.
            EXPECT_EQ(ExtensionMethods::Get<GamePhase>(p, 0), GamePhase::WaitingForStart);
        } else {
            EXPECT_EQ(clock.received[0].message, Message::GamePhase);
        }
    }
    EXPECT_TRUE(log.Contains("no phase 7", Engine::LogLevel::Error));
    // The last two cases carried numbers that are no phase, so storing either of them would show
    // here.
    EXPECT_EQ(master->Phase(), GamePhase::WaitingForStart);
}

TEST_F(OfflineRoomTest, TeamColoursAreCheckedAndThePlayerDataHoldsTheWeapon) {
    auto* teams = Create<OfflineTeamManager>("Teams");
    EXPECT_EQ(teams->GetColor(1), teams->colors[1]);
    // Just below, just above and far above the two teams; these get the fallback colour instead of
    // an index outside the list.
    for (int team : {-1, 2, 1000}) {
        SCOPED_TRACE(team);
        EXPECT_EQ(teams->GetColor(team), Engine::UI::Color(1.0f));
    }
    EXPECT_TRUE(log.Contains("no colour for team 1000", Engine::LogLevel::Error));

    auto* data = Create<OfflinePlayerData>("PlayerData");
    data->SetWeapon(7);
    // Read through the registry and the interface, not the pointer above, so it also shows that
    // the service can be found by its type.
    EXPECT_EQ(ExtensionsBase::Instance<IPlayerData>(StaticType::PlayerData)->Weapon(), 7);
    data->Suicide();
    EXPECT_TRUE(log.Contains("Suicide refused", Engine::LogLevel::Warning));
}

} // namespace

namespace {

// The room's services with the real spawn points and rules: a team deathmatch of the player and
// three bots from the first join to the room left, as the program carries it.
class OfflineMatchTest : public QorvWeaponsTest::WeaponsFixture {};

TEST_F(OfflineMatchTest, APlayerAndThreeBotsPlayATeamMatchFromTheJoinsToTheResultAndTheRoomLeft) {
    auto* points = Create<RespawnController>("Respawns");
    auto* master = Create<OfflineMaster>("Master");
    auto* events = Create<OfflineEventsDispatcher>("Events");
    auto* rules = Create<GameRules>("Rules");
    // Short times let the match run in about nine seconds of stepping. Four players are needed,
    // which the player and three bots exactly meet.
    rules->teamDeathmatchProcessor.waitTime = 2;
    rules->teamDeathmatchProcessor.gameTime = 5;
    rules->teamDeathmatchProcessor.minPlayers = 4;
    Create<PlainUnitsLoader>("Loader");
    auto* connector = Create<OfflineConnector>("Connector");
    for (int team : {0, 1})
        for (int i = 0; i < 2; ++i) {
            Engine::SceneObject* point = world.CreateObject("Spawn_" + std::to_string(team) + "_" + std::to_string(i));
            // Team 0 stands at x = -30 and team 1 at x = 30, two points each at z = 0 and z = 8,
            // so the sign of x tells a unit's side.
            point->SetPosition(glm::vec3(team ? 30.0f : -30.0f, 0.0f, 8.0f * i));
            point->AddComponent<Spawn>()->SetTeam(team);
        }
    auto* statistics = Create<Statistics>("Statistics");
    auto* ladder = Create<BattleRankSystem>("Ladder");
    ladder->levels = {1, 2};
    QorvTest::BusWatcher results;
    master->AddSubscriber(&results);
    Step();
    ASSERT_EQ(points->Points(0)->size(), 2u);

    std::vector<Engine::SceneObject*> units{connector->SpawnWithTeam(false, 0)};
    for (int i = 0; i < 3; ++i) units.push_back(connector->SpawnWithTeam(true, 0));
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(units[i], nullptr);
        // Teams 0, 1, 0, 1, each at a point of its own side.
        EXPECT_EQ(units[i]->GetComponent<OfflineSync>()->Team(), static_cast<int>(i % 2));
        EXPECT_FLOAT_EQ(units[i]->Position().x, i % 2 ? 30.0f : -30.0f);
    }
    EXPECT_EQ(rules->Teams().at(0).Players.size(), 2u);
    EXPECT_EQ(rules->Teams().at(1).Players.size(), 2u);

    // Just past the waiting time of 2, so the deaths fall within the game phase.
    StepFor(2.1);
    // Deaths as the units' hit points raise them: bot_0 takes the player, who takes bot_0 and bot_2.
    events->RaiseEventAll(NetEvent::PlayerDead, {1, 2});
    events->RaiseEventAll(NetEvent::PlayerDead, {2, 1});
    events->RaiseEventAll(NetEvent::PlayerDead, {4, 1});
    // View 1 is on team 0, views 2 and 4 on team 1. The first death scores for team 1, the other
    // two for team 0, giving 2 to 1.
    EXPECT_EQ(rules->Teams().at(0).Score, 2);
    EXPECT_EQ(rules->Teams().at(1).Score, 1);
    // The player's two kills are its frags: counted and laddered; its own death is none.
    EXPECT_FLOAT_EQ(statistics->Value(StatisticParameter::Frags), 2.0f);
    // Two frags against levels 1 and 2 end on level 1 with a single rank-up, while FragUp is sent
    // for both.
    EXPECT_EQ(ladder->CurrentLevel(), 1);
    EXPECT_EQ(ladder->CurrentFrags(), 2);
    ASSERT_EQ(ToUI(Message::RankUp).size(), 1u);
    EXPECT_EQ(ToUI(Message::FragUp).size(), 2u);
    // Passes the game time of 5. Team 0 leads 2 to 1 and is the player's team, hence the victory.
    StepFor(5.1);
    EXPECT_EQ(results.Count(Message::Result), 1u);
    EXPECT_EQ(ExtensionMethods::Get<BattleResult>(results.received.back().parameters, 0), BattleResult::Victory);
    // The statistics ended the match with it: the table starts again.
    EXPECT_FLOAT_EQ(statistics->Value(StatisticParameter::Frags), 0.0f);
    // The room is kept through the result phase and left once that has run out, 2.1 later.
    EXPECT_TRUE(connector->IsMaster());
    StepFor(2.1);
    EXPECT_FALSE(connector->IsMaster());

    std::vector<std::string> announced, labels;
    for (const auto& p : ToUI(Message::Annoncement)) announced.push_back(ExtensionMethods::Get<std::string>(p, 0));
    EXPECT_EQ(announced, (std::vector<std::string>{"label_WaitingForStart", "label_Game", "label_Result"}));
    // Index 2 is the third string of the message, the label.
    for (const auto& p : ToUI(Message::BattleMessageRequest)) labels.push_back(ExtensionMethods::Get<std::string>(p, 2));
    EXPECT_EQ(labels, (std::vector<std::string>{"label_connected", "label_connected", "label_connected", "label_connected",
                                                "label_kill", "label_kill", "label_kill"}));
    std::vector<int> times;
    for (const auto& p : ToUI(Message::Timer)) times.push_back(ExtensionMethods::Get<int>(p, 0));
    // Three countdowns in a row: 1, 0 from the wait of 2, then 4 to 0 from the game of 5, then 1,
    // 0 while the result is shown. The starting value itself is not sent.
    EXPECT_EQ(times, (std::vector<int>{1, 0, 4, 3, 2, 1, 0, 1, 0}));
}

} // namespace
