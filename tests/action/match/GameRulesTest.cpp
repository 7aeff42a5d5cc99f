/*
 * Plays whole matches of the game rules in an offline room and checks phases, scores, feed rows
 * and countdowns. Joins, deaths, exits and phase changes enter as network events through the
 * dispatcher, the rules turn them into messages, and the tests read those back from the UI service
 * or from a watcher on the master. The room has to exist before the rules start, and a player has
 * to be known to the master before its join is raised.
 */
#include "tests/core/CoreFixture.h"

#include "action/match/room/OfflineConnector.h"
#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflineSync.h"
#include "action/match/rules/GameRules.h"
#include "action/match/rules/Team.h"
#include "action/units/SimpleNetPlayer.h"
#include "action/weapons/contracts/NetSender.h"
#include "core/types/BattleResult.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/ResultContext.h"
#include "core/routines/Routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qorv;

namespace {

class GameRulesTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        Create<Routines>("Routines");
        ui = Create<QorvTest::TestService>("UI", StaticType::UI);
        events = Create<OfflineEventsDispatcher>("Events");
        master = Create<OfflineMaster>("Master");
        connector = Create<OfflineConnector>("Connector");
        // The watcher hears what the master sends, which is where the tests read the result for
        // the local team.
        master->AddSubscriber(&clock);
        Step(); // the room is created
    }

    // The rules with these numbers, started.
    GameRules* StartRules(Qorv::Rules kind, int waitTime = 3, int gameTime = 2, int minPlayers = 2) {
        auto* rules = Create<GameRules>("GameRules");
        // The kind comes before the numbers because Processor() goes by it. The numbers are then
        // written to the processor it returns, and all of this happens before the Step that starts
        // the rules.
        rules->rules = kind;
        rules->teamDeathmatchProcessor.waitTime = waitTime;
        rules->teamDeathmatchProcessor.gameTime = gameTime;
        rules->teamDeathmatchProcessor.minPlayers = minPlayers;
        if (auto* base = dynamic_cast<GameRulesBase*>(rules->Processor())) {
            base->waitTime = waitTime;
            base->gameTime = gameTime;
            base->minPlayers = minPlayers;
        }
        Step();
        return rules;
    }

    // A player of the room with this view and team, entered with the master and its join raised to
    // the room (unless told not: a player the room does not know).
    INetPlayer* Player(const std::string& nick, int view, int team, bool join = true) {
        Engine::SceneObject* unit = world.CreateObject(nick);
        // The view, nick and team are set on the sync component before the player identity is
        // added to the same unit.
        unit->AddComponent<OfflineSync>()->Init(view, nick, team, false);
        INetPlayer* identity = unit->AddComponent<SimpleNetPlayer>();
        if (!join) return identity;
        // The master gets the player first, so whoever handles the join event can already find it
        // there.
        master->AddPlayer(identity);
        events->RaiseEventAll(NetEvent::PlayerInstatiated, {identity});
        return identity;
    }

    // What reached the UI hub of one kind, in order.
    std::vector<MessageParameters> ToUI(Message message) const {
        std::vector<MessageParameters> out;
        for (const auto& r : ui->received)
            if (r.message == message) out.push_back(r.parameters);
        return out;
    }
    std::vector<std::string> Announcements() const {
        std::vector<std::string> out;
        for (const auto& p : ToUI(Message::Annoncement)) out.push_back(ExtensionMethods::Get<std::string>(p, 0));
        return out;
    }
    std::vector<int> Times() const {
        std::vector<int> out;
        for (const auto& p : ToUI(Message::Timer)) out.push_back(ExtensionMethods::Get<int>(p, 0));
        return out;
    }
    // Frames for a span of game time, at the fixture's 1/60 s.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    QorvTest::TestService* ui = nullptr;
    OfflineEventsDispatcher* events = nullptr;
    OfflineMaster* master = nullptr;
    OfflineConnector* connector = nullptr;
    QorvTest::BusWatcher clock{"Clock"};
};

TEST_F(GameRulesTest, EachProcessorRunsTheMatchFromWaitingToTheResultAndLeavesTheRoom) {
    for (Qorv::Rules kind : {Qorv::Rules::TeamDeathmatch, Qorv::Rules::Deathmatch, Qorv::Rules::BattleRoyale}) {
        SCOPED_TRACE(ToString(kind));
        // Each pass ends by leaving the room, so the next kind needs a new one, and an emptied UI
        // record lets the counts below start from zero.
        connector->CreateRoom();
        ui->received.clear();
        GameRules* rules = StartRules(kind, 3, 2, 2);
        auto* processor = dynamic_cast<GameRulesBase*>(rules->Processor());
        ASSERT_NE(processor, nullptr);

        Player("Ann", 1, 0);
        EXPECT_EQ(processor->Phase(), GamePhase::WaitingForPlayers);
        EXPECT_TRUE(Announcements().empty());
        Player("Bob", 2, 1);
        EXPECT_EQ(processor->Phase(), GamePhase::WaitingForStart);
        EXPECT_EQ(Announcements(), std::vector<std::string>{"label_WaitingForStart"});
        EXPECT_TRUE(log.Contains("OnPlayerLoaded: Bob; 2/2", Engine::LogLevel::Warning));

        // The waiting countdown: 2, 1, 0 a second apart, then the game.
        Seconds(2.9);
        // The waiting started at 3 and the time goes out after each full second, so 2.9 s gives 2
        // and 1. The 0 comes with the third second, inside the next 0.2 s, and the game starts
        // with it.
        EXPECT_EQ(Times(), (std::vector<int>{2, 1}));
        Seconds(0.2);
        EXPECT_EQ(Times(), (std::vector<int>{2, 1, 0}));
        EXPECT_EQ(processor->Phase(), GamePhase::Game);
        // Result is sent twice in a match: with false when the game starts, and with true and the
        // calculated context when it ends.
        ASSERT_EQ(ToUI(Message::Result).size(), 1u);
        EXPECT_FALSE(ExtensionMethods::Get<bool>(ToUI(Message::Result)[0], 0));
        // A time message carries the phase it counts for, so the last 0 still belongs to the
        // waiting, although the game has begun.
        EXPECT_EQ(ExtensionMethods::Get<GamePhase>(ToUI(Message::Timer).back(), 0), GamePhase::WaitingForStart);

        // The game countdown, then the result on every peer and its own countdown.
        Seconds(2.1);
        EXPECT_EQ(processor->Phase(), GamePhase::Result);
        EXPECT_EQ(Announcements(), (std::vector<std::string>{"label_WaitingForStart", "label_Game", "label_Result"}));
        ASSERT_EQ(ToUI(Message::Result).size(), 2u);
        EXPECT_EQ(ExtensionMethods::Get<ResultContext>(ToUI(Message::Result)[1], 0), ResultContext::CalculatedResult);
        EXPECT_TRUE(ExtensionMethods::Get<bool>(ToUI(Message::Result)[1], 0));
        // The room is kept through the result countdown and is left when that runs out.
        EXPECT_TRUE(connector->IsMaster());
        Seconds(3.1);
        // Three countdowns in a row: 2, 1, 0 of waiting, 1, 0 of the 2 s game, and 2, 1, 0 of the
        // result, which lasts as long as the waiting.
        EXPECT_EQ(Times(), (std::vector<int>{2, 1, 0, 1, 0, 2, 1, 0}));
        EXPECT_EQ(ExtensionMethods::Get<GamePhase>(ToUI(Message::Timer).back(), 0), GamePhase::Result);
        EXPECT_FALSE(connector->IsMaster()); // the room was left
        EXPECT_TRUE(log.Contains("OnStartExit", Engine::LogLevel::Error));
        // Nothing more runs.
        const size_t heard = ui->received.size();
        // Five seconds is longer than each of the countdowns, so one that started again would show
        // up as a new message.
        Seconds(5.0);
        EXPECT_EQ(ui->received.size(), heard);
        // The next kind uses the same names and views, so these units and rules have to be gone
        // before it starts.
        world.Destroy(rules->Owner());
        for (auto* object : {world.FindByName("Ann"), world.FindByName("Bob")}) world.Destroy(object);
        Step();
    }
}

TEST_F(GameRulesTest, CountdownsFollowTheScaledClockAndAGameOfNoTimeEndsAtOnce) {
    // One player is enough here, so Ann's join alone starts the waiting.
    GameRules* rules = StartRules(Qorv::Rules::Deathmatch, 2, 0, 1);
    auto* processor = dynamic_cast<GameRulesBase*>(rules->Processor());
    world.SetTimeScale(0.5);
    Player("Ann", 1, 0);
    EXPECT_EQ(processor->Phase(), GamePhase::WaitingForStart);
    // At half speed one second of the countdown takes two.
    Seconds(1.9);
    EXPECT_TRUE(Times().empty());
    Seconds(0.2);
    EXPECT_EQ(Times(), std::vector<int>{1});
    world.SetTimeScale(1.0);
    // At full speed again the countdown reaches 2.1 s, so 0 goes out at 2 s. The game sends no
    // time of its own, and the result countdown is only 0.1 s old, too young for its first tick.
    Seconds(1.05);
    // Game of 0 s: the result follows the game with no time between them.
    EXPECT_EQ(processor->Phase(), GamePhase::Result);
    EXPECT_EQ(Times(), (std::vector<int>{1, 0}));
    EXPECT_EQ(Announcements(), (std::vector<std::string>{"label_WaitingForStart", "label_Game", "label_Result"}));
}

TEST_F(GameRulesTest, APeerThatIsNotTheMasterStartsNoCountdownAndRaisesNoTime) {
    // The fixture's room makes this peer the master, so it has to be disconnected before the rules
    // start.
    ExtensionsBase::Reaction(StaticType::Connector, Message::Disconnect, {});
    ASSERT_FALSE(connector->IsMaster());
    GameRules* rules = StartRules(Qorv::Rules::TeamDeathmatch, 3, 2, 2);
    for (int view = 1; view <= 3; ++view) Player("P" + std::to_string(view), view, 0);
    // Three players are more than the two needed, yet the phase stays, because starting the
    // countdown is the master's part. The join rows still reach the UI of this peer.
    EXPECT_EQ(dynamic_cast<GameRulesBase*>(rules->Processor())->Phase(), GamePhase::WaitingForPlayers);
    EXPECT_EQ(ToUI(Message::BattleMessageRequest).size(), 3u);
    // The master's result reaches this peer: it counts down without raising the time itself.
    events->Receive(NetEvent::GamePhase, {static_cast<int>(GamePhase::Result)}, NetSender{7, true});
    EXPECT_EQ(Announcements(), std::vector<std::string>{"label_Result"});
    Seconds(5.0);
    // The exit line shows that the 3 s countdown did run to its end here, so the empty list means
    // the times were not raised, not that nothing was counted.
    EXPECT_TRUE(Times().empty());
    EXPECT_TRUE(log.Contains("OnStartExit", Engine::LogLevel::Error));
}

TEST_F(GameRulesTest, FeedRowsTeamScoresAndTheMastersResultCountWhatHappens) {
    GameRules* rules = StartRules(Qorv::Rules::TeamDeathmatch, 60, 60, 2);
    Player("Ann", 1, 0);
    Player("Bob", 2, 1);
    Player("Cid", 3, 1);
    const auto& teams = rules->Teams();
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams.at(1).Players.size(), 2u);

    // Deaths as the hit points raise them: two by Bob, one of them of his team mate.
    events->RaiseEventAll(NetEvent::PlayerDead, {1, 2});
    events->RaiseEventAll(NetEvent::PlayerDead, {3, 2});
    std::vector<MessageParameters> scores = ToUI(Message::SetTeamScore);
    ASSERT_EQ(scores.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ExtensionMethods::Get<int>(scores[i], 0), 1);
        EXPECT_EQ(ExtensionMethods::Get<int>(scores[i], 1), i + 1);
    }
    EXPECT_EQ(teams.at(1).Score, 2);

    // A kill row names the killer first, in its team's colour, and gives the victim's team second.
    struct Row {
        std::string first, second, label;
        int team;
        // -1 stands for a row that carries no second team.
        int secondTeam;
    };
    const std::vector<Row> expected{{"Ann", "", "label_connected", 0, -1}, {"Bob", "", "label_connected", 1, -1},
                                    {"Cid", "", "label_connected", 1, -1}, {"Bob", "Ann", "label_kill", 1, 0},
                                    {"Bob", "Cid", "label_kill", 1, 1},    {"Cid", "", "label_disconnected", 1, -1}};
    // Leaves: one who never joined says nothing; Cid leaves his team.
    events->RaiseEventAll(NetEvent::PlayerExit, {42});
    events->RaiseEventAll(NetEvent::PlayerExit, {3});
    EXPECT_EQ(teams.at(1).Players.size(), 1u);
    const std::vector<MessageParameters> rows = ToUI(Message::BattleMessageRequest);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ExtensionMethods::Get<std::string>(rows[i], 0), expected[i].first);
        EXPECT_EQ(ExtensionMethods::Get<std::string>(rows[i], 1), expected[i].second);
        EXPECT_EQ(ExtensionMethods::Get<std::string>(rows[i], 2), expected[i].label);
        EXPECT_EQ(ExtensionMethods::Get<std::string>(rows[i], 3), "/Textures/BattleIcons/AssaultRifle01_Icon");
        EXPECT_EQ(ExtensionMethods::Get<int>(rows[i], 0), expected[i].team);
        // Looks for the value itself, because a missing second team has to be told apart from team
        // 0.
        if (expected[i].secondTeam < 0) EXPECT_FALSE(rows[i].FindValue(&ParameterDetail::TypeOf<int>, 1));
        else EXPECT_EQ(ExtensionMethods::Get<int>(rows[i], 1), expected[i].secondTeam);
    }

    // The master's result for the local team 0, behind by two: a defeat; level: a draw.
    struct Case {
        int team;
        BattleResult result;
    };
    // Team 1 leads 2 to 0, so its player wins. Team 5 is not in this match, and a local player
    // there gets the timeout result.
    for (const Case& c : {Case{0, BattleResult::Defeat}, Case{1, BattleResult::Victory}, Case{5, BattleResult::Timeout}}) {
        SCOPED_TRACE(c.team);
        master->SetTeam(c.team);
        // Emptied for each team, so the count of one below belongs to this case alone.
        clock.received.clear();
        events->RaiseEventAll(NetEvent::GamePhase, {static_cast<int>(GamePhase::Result)});
        ASSERT_EQ(clock.Count(Message::Result), 1u);
        const MessageParameters& result = clock.received.back().parameters;
        EXPECT_TRUE(ExtensionMethods::Get<bool>(result, 0));
        EXPECT_EQ(ExtensionMethods::Get<BattleResult>(result, 0), c.result);
        EXPECT_EQ(ExtensionMethods::Get<ResultContext>(result, 0), ResultContext::CalculatedResult);
    }
    // Ann kills Bob twice, which brings team 0 level at 2 to 2. The loop left the local team at 5,
    // so it is set back to 0 before the result is asked for again.
    events->RaiseEventAll(NetEvent::PlayerDead, {2, 1});
    events->RaiseEventAll(NetEvent::PlayerDead, {2, 1});
    master->SetTeam(0);
    events->RaiseEventAll(NetEvent::GamePhase, {static_cast<int>(GamePhase::Result)});
    EXPECT_EQ(ExtensionMethods::Get<BattleResult>(clock.received.back().parameters, 0), BattleResult::Draw);
}

TEST_F(GameRulesTest, ForgedOrOutOfRangeEventsAreRefusedWithOneLine) {
    // Five players are needed and three join, so the phase stays at waiting for players and a
    // phase that got through would show.
    GameRules* rules = StartRules(Qorv::Rules::TeamDeathmatch, 60, 60, 5);
    auto* processor = dynamic_cast<GameRulesBase*>(rules->Processor());
    INetPlayer* ann = Player("Ann", 1, 0);
    Player("Bob", 2, 1);
    // Eve has an identity but is never entered with the master or raised to the room. She serves
    // as the payload of the join case below.
    INetPlayer* impostor = Player("Eve", 1, 1, false); // claims Ann's view
    Player("Far", 3, 9);                               // a team the match cannot have

    struct Case {
        const char* name;
        NetEvent event;
        MessageParameters payload;
        NetSender sender;
        const char* line;
    };
    // The sender is a view and whether it is the master. The cases cover both grounds for refusal:
    // a sender without the right to raise the event, and content that is out of range even from
    // the master, such as phase 5.
    const std::vector<Case> cases{
        {"a phase from a peer", NetEvent::GamePhase, {2}, {2, false}, "GamePhase refused"},
        {"a phase past the last", NetEvent::GamePhase, {5}, {7, true}, "no phase 5"},
        {"a time from a peer", NetEvent::Timer, {10}, {2, false}, "Timer refused"},
        {"a death of a unit the sender does not play", NetEvent::PlayerDead, {1, 2}, {2, false}, "PlayerDead refused"},
        {"a join on a view in use", NetEvent::PlayerInstatiated, {impostor}, {2, false}, "view 1 is Ann's"},
        {"an event the network does not have", static_cast<NetEvent>(99), {}, {7, true}, "unknown network event 99"},
    };
    const size_t rowsBefore = ToUI(Message::BattleMessageRequest).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the line found below was written for this event and not for an
        // earlier one.
        log.Clear();
        const size_t heard = ui->received.size();
        events->Receive(c.event, c.payload, c.sender);
        EXPECT_EQ(ui->received.size(), heard);
        EXPECT_TRUE(log.Contains(c.line, Engine::LogLevel::Error));
    }
    EXPECT_EQ(processor->Phase(), GamePhase::WaitingForPlayers);
    // View 1 still holds Ann, so the refused join did not replace her.
    EXPECT_EQ(processor->Players().at(1).Get(), ann);
    EXPECT_EQ(ToUI(Message::BattleMessageRequest).size(), rowsBefore);

    // Bob's own unit dies by Ann's hand as Bob's peer tells it: counted.
    events->Receive(NetEvent::PlayerDead, {2, 1}, NetSender{2, false});
    EXPECT_EQ(rules->Teams().at(0).Score, 1);
    // A team number the match cannot have: the feed row, no team and no score.
    EXPECT_EQ(rules->Teams().count(9), 0u);
    log.Clear();
    // Ann dies by the hand of Far, whose team 9 would get the point.
    events->RaiseEventAll(NetEvent::PlayerDead, {1, 3});
    EXPECT_TRUE(log.Contains("OnPlayerDeath: no team 9", Engine::LogLevel::Error));
    // Looking for the team must not add it to the map either. The one score message is the one
    // from Bob's death.
    EXPECT_EQ(rules->Teams().count(9), 0u);
    EXPECT_EQ(ToUI(Message::SetTeamScore).size(), 1u);
}

TEST_F(GameRulesTest, DeathsWithoutAPlayerAndRulesWithoutAProcessorDoNothing) {
    GameRules* rules = StartRules(Qorv::Rules::BattleRoyale, 60, 60, 2);
    INetPlayer* ann = Player("Ann", 1, 0);
    // The victim is the first argument and the killer the second. With either missing an error is
    // logged and no row is sent, so the single row is still the one of Ann's join.
    rules->OnPlayerDeath(nullptr, ann);
    EXPECT_TRUE(log.Contains("Player is null!", Engine::LogLevel::Error));
    rules->OnPlayerDeath(ann, nullptr);
    EXPECT_TRUE(log.Contains("Performer is null!", Engine::LogLevel::Error));
    EXPECT_EQ(ToUI(Message::BattleMessageRequest).size(), 1u);
    // Battle royale: the (empty) active list loses nobody, the kill row still comes.
    rules->OnPlayerDeath(ann, ann);
    EXPECT_EQ(ToUI(Message::BattleMessageRequest).size(), 2u);
    EXPECT_TRUE(dynamic_cast<BattleRoyaleProcessor*>(rules->Processor())->ActivePlayers().empty());

    auto* none = Create<GameRules>("NoRules");
    none->rules = Qorv::Rules::None;
    Step();
    EXPECT_EQ(none->Processor(), nullptr);
    EXPECT_TRUE(none->Teams().empty());
    // Without a processor these calls have nothing to hand on to, so the row count stays at 2.
    none->OnStartGame();
    none->OnPlayerLoaded(ann);
    EXPECT_EQ(ToUI(Message::BattleMessageRequest).size(), 2u);
}

TEST_F(GameRulesTest, TheTeamAndPlayerRecordsKeepWhatTheyAreBuiltWith) {
    // The constructor takes the player's values in its own order: login, rank, frags, deaths,
    // local, team, credits, ping, respawns.
    Qorv::Team team(4, "Red", "icon", 7, {Qorv::Player("ann", 3, 10, 2, true, 4, 500, 35.5f, 1)});
    EXPECT_EQ(team.ID(), 4);
    EXPECT_EQ(team.Score(), 7);
    ASSERT_EQ(team.Players().size(), 1u);
    const Qorv::Player& ann = team.Players()[0];
    EXPECT_EQ(ann.Login(), "ann");
    EXPECT_EQ(ann.Rank(), 3);
    EXPECT_EQ(ann.Frags(), 10);
    EXPECT_EQ(ann.Deaths(), 2);
    EXPECT_TRUE(ann.Local());
    EXPECT_EQ(ann.Team(), 4);
    EXPECT_EQ(ann.Credits(), 500);
    EXPECT_FLOAT_EQ(ann.Ping(), 35.5f);
    EXPECT_EQ(ann.Respawns(), 1);
}

} // namespace
