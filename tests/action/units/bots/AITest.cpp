// The bot brain: filing by priority, the decision loop, patrols, walking to points along paths,
// following, the search after a follow, owners and speed, and brains that cannot act.

#include "tests/action/units/bots/BotsFixture.h"

#include "action/units/bots/AIActionBase.h"
#include "action/units/bots/RestAction.h"
#include "action/units/bots/MovementAction.h"
#include "action/units/bots/PatrolAction.h"
#include "action/units/bots/AISettings.h"
#include "action/units/bots/EmptyAI.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/types/ButtonKey.h"
#include "engine/physics/CapsuleCollider.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

using namespace Qorv;
using namespace Qorv::BOTS;
using QorvBotsTest::BotController;
using QorvBotsTest::BotsFixture;

// A band of a size, as the follower edition's band answers the brain.
class SizedBand : public Engine::Behaviour, public IBand {
public:
    // Answers one more than the field: members = 2 gives a band of 3, the number that the
    // aggression count is compared with.
    int Count() const override { return members + 1; }
    int members = 0;
};

// Waypoint i of the test ways lies at x = 10 i.
std::vector<glm::vec3> Lane(int count) {
    // The spacing of 10 is what lets Filed turn a point back into its waypoint number, so the two
    // must change together.
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) points.emplace_back(10.0f * static_cast<float>(i), 0.0f, 0.0f);
    return points;
}

// The actions filed under a status in key order: "M<waypoint>", "R" (rest), "P<start>f|r" (patrol),
// "F" (follow), "S" (search).
std::vector<std::string> Filed(AI* brain, AIStatus status = AIStatus::Calmness) {
    // An empty result can mean that the status has no behaviour yet or that its actions have all
    // ended and gone. An action of a kind not tested for below is left out without a mark.
    std::vector<std::string> out;
    AIBehaviour* behaviour = brain->GetBehaviour(status);
    if (!behaviour) return out;
    for (const auto& [key, action] : behaviour->Actions()) {
        // The move keeps its point and not a waypoint number, so the number is recovered as x /
        // 10, rounded: x = 20 gives M2.
        if (auto* move = dynamic_cast<MovementAction*>(action.get()))
            out.push_back(std::string(1, 'M').append(std::to_string(std::lround(move->point.x / 10.0f))));
        else if (dynamic_cast<RestAction*>(action.get())) out.push_back("R");
        else if (auto* patrol = dynamic_cast<PatrolAction*>(action.get()))
            out.push_back(std::string(1, 'P').append(std::to_string(patrol->startIndex)).append(patrol->reverse ? "r" : "f"));
        else if (action->ActionType() == AIAction::Follow) out.push_back("F");
        else if (action->ActionType() == AIAction::Search) out.push_back("S");
    }
    return out;
}

// The result is null when no ActionsFactory exists, which the test of idle brains relies on.
std::shared_ptr<AIActionBase> Rest(AI* brain, float seconds) {
    return ActionsFactory::CreateAction({AIAction::Rest, seconds, brain});
}

// The usual path through these tests is a unit, a brain made for it, an action from ActionsFactory
// filed with AddAction, and then Tick to move the decision loop. Filed, CurrentAction and the
// unit's LastAxis show what came of it.
class AITest : public BotsFixture {};

// The key decides the order of running, not the time of filing. Three equal rests get keys 0, 1
// and 2. Once the first ends, key 0 is free, so the late rest takes it and runs before the second,
// which has waited longer at key 1.
TEST_F(AITest, EqualPrioritiesTakeTheNextFreeKeyAndAFreedKeyIsTakenAgain) {
    BotController* unit = Unit();
    AI* brain = MakeBrain(unit);
    auto first = Rest(brain, 0.0f);
    auto second = Rest(brain, 100.0f);
    auto third = Rest(brain, 100.0f);
    for (const auto& action : {first, second, third}) brain->AddAction(AIStatus::Calmness, action);
    EXPECT_EQ(first->priority, 0);
    EXPECT_EQ(second->priority, 1);
    EXPECT_EQ(third->priority, 2);

    Tick(brain, 2); // queued, then run: a rest of 0 s ends at once
    EXPECT_TRUE(first->Ended());
    auto late = Rest(brain, 100.0f);
    brain->AddAction(AIStatus::Calmness, late);
    EXPECT_EQ(late->priority, 0);
    Tick(brain, 2);
    EXPECT_EQ(brain->CurrentAction(), late.get());
    EXPECT_FALSE(second->begun);
}

// Walks the loop tick by tick. An action needs one tick to be queued and another to begin, which
// is why other tests here start with Tick(brain, 2).
TEST_F(AITest, TheDecisionLoopQueuesOnOneTickAndRunsOnTheNext) {
    BotController* unit = Unit();
    AI* brain = MakeBrain(unit);
    // Nothing filed: nothing happens.
    Tick(brain);
    EXPECT_EQ(brain->CurrentBehaviour(), nullptr);

    auto rest = Rest(brain, 0.04f);
    auto next = Rest(brain, 100.0f);
    brain->AddAction(AIStatus::Calmness, rest);
    brain->AddAction(AIStatus::Calmness, next);
    // A disabled brain lets ticks pass without even choosing a behaviour, although actions are
    // already filed.
    brain->SetEnabled(false);
    Tick(brain, 3);
    EXPECT_EQ(brain->CurrentBehaviour(), nullptr);
    brain->SetEnabled(true);

    Tick(brain); // step 2: the behaviour becomes current and its first action is queued
    ASSERT_NE(brain->CurrentBehaviour(), nullptr);
    EXPECT_EQ(brain->CurrentAction(), nullptr);
    ASSERT_EQ(brain->ActionsQueue().size(), 1u);
    Tick(brain); // step 4: the head runs, staying in the queue
    EXPECT_EQ(brain->CurrentAction(), rest.get());
    EXPECT_TRUE(rest->begun);
    EXPECT_EQ(brain->ActionsQueue().size(), 1u);
    // At 60 ticks a second three ticks make 0.05 s, enough for the 0.04 s rest, where two would
    // make only 0.033 s.
    Tick(brain, 3); // step 3 until it ends: 0.04 s
    EXPECT_TRUE(rest->Ended());
    EXPECT_TRUE(brain->ActionsQueue().empty());
    // The ended action has left the queue empty, so the next one starts over with a queuing tick
    // of its own and begins on the tick after.
    Tick(brain); // step 5: the next is only queued
    EXPECT_FALSE(next->begun);
    EXPECT_EQ(brain->ActionsQueue().size(), 1u);
    Tick(brain);
    EXPECT_EQ(brain->CurrentAction(), next.get());
}

// One patrol over four waypoints: where it starts, which way it runs, and the actions expected
// afterwards in the notation of Filed.
struct PatrolCase {
    const char* name;
    PatrolMode mode;
    int start;
    bool reverse;
    // The value the random draw is made to give: 1 puts a rest after each waypoint, 0 leaves the
    // rests out.
    int restDraw;
    std::vector<std::string> filed;
};

// A patrol does not walk. When it runs, it files one move per waypoint of the pass and, if the
// mode goes on, a new patrol for the next pass, and ends at once. Ping-pong back from 3 files M3,
// M2, M1 and leaves waypoint 0 to the forward pass P0f that follows. Cycle back from 0 files no
// move, just the patrol P0r again. One-way and random modes file no further patrol.
TEST_F(AITest, APatrolFilesItsWaypointsThenTheNextPassByTheWaysMode) {
    const std::vector<PatrolCase> cases{
        {"ping-pong forward", PatrolMode::PingPong, 0, false, 0, {"M0", "M1", "M2", "M3", "P3r"}},
        {"ping-pong back, never waypoint 0", PatrolMode::PingPong, 3, true, 0, {"M3", "M2", "M1", "P0f"}},
        {"ping-pong with rests", PatrolMode::PingPong, 2, false, 1, {"M2", "R", "M3", "R", "P3r"}},
        {"cycle back from 0", PatrolMode::Cycle, 0, true, 0, {"P0r"}},
        {"cycle forward", PatrolMode::Cycle, 1, false, 0, {"M1", "M2", "M3", "P0f"}},
        {"one way", PatrolMode::OneWay, 0, false, 0, {"M0", "M1", "M2", "M3"}},
        {"random mode: one pass", PatrolMode::Random, 0, false, 0, {"M0", "M1", "M2", "M3"}},
    };
    for (const PatrolCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the ticks, because the draw is made while the patrol files its waypoints.
        draw.value = c.restDraw;
        Way* way = MakeWay(Lane(4), c.mode);
        // A new unit and brain for each case, so that actions of the previous one do not show up
        // in Filed.
        AI* brain = MakeBrain(Unit());
        auto patrol = ActionsFactory::CreateAction({AIAction::Patrol, way, brain, c.start, c.reverse});
        brain->AddAction(AIStatus::Calmness, patrol);
        Tick(brain, 2);
        EXPECT_TRUE(patrol->Ended());
        // The patrol under test is missing from the list because an ended action gives up its key.
        EXPECT_EQ(Filed(brain), c.filed);
    }
}

// The bot is moved to each point by hand, so the test covers the order of the moves and the stop
// at the end, not the walking. Forty ticks leave room for queuing and running the patrol and its
// three moves.
TEST_F(AITest, AOneWayPatrolLeavesTheBotStandingAfterTheLastWaypoint) {
    Way* way = MakeWay(Lane(3), PatrolMode::OneWay);
    BotController* unit = Unit({-5.0f, 0.0f, 0.0f});
    AI* brain = MakeBrain(unit);
    brain->AddAction(AIStatus::Calmness, ActionsFactory::CreateAction({AIAction::Patrol, way, brain, 0, false}));
    std::vector<int> visited;
    for (int i = 0; i < 40; ++i) {
        Tick(brain);
        // The bot gets where it is sent between two ticks.
        if (auto* move = dynamic_cast<MovementAction*>(brain->CurrentAction()); move && !move->Ended()) {
            // A move can stay current for several ticks, so a point is noted only when it differs
            // from the last one noted.
            if (visited.empty() || visited.back() != static_cast<int>(move->point.x)) visited.push_back(static_cast<int>(move->point.x));
            unit->Owner()->SetPosition(move->point + glm::vec3(0.0f, 0.7f, 0.0f)); // the origin above the floor
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 10, 20}));
    EXPECT_TRUE(Filed(brain).empty());
    EXPECT_TRUE(brain->ActionsQueue().empty());
    // The last move must leave a zero axis behind, or the unit would keep walking with nothing
    // left to stop it.
    EXPECT_EQ(unit->LastAxis(), glm::vec2(0.0f));
}

// The first query returns three corners and the second two, so a leftover third corner would show
// as a wrong heading once the bot has passed corner 1.
TEST_F(AITest, WalkingToAPointPassesTheCornersOfTheLatestPathThenHeadsForThePoint) {
    auto* navigation = Create<QorvBotsTest::ScriptedNavigation>("Navigation");
    BotController* unit = Unit();
    AI* brain = MakeBrain(unit);
    QorvTest::BusWatcher aims;
    brain->AddSubscriber(&aims);
    const glm::vec3 point{6.0f, 0.0f, 6.0f};

    // An older query filled the whole buffer.
    navigation->corners = {{0, 0, 0}, {0, 0, 3}, {9, 0, 9}};
    Step();
    brain->MoveToPoint({0, 0, 3}, 0.25f);
    navigation->corners = {{0, 0, 0}, {6, 0, 0}};
    // Without the reset the next query would wait out its 4 s, and the bot would go on along the
    // old three corners.
    brain->ResetPathTimer();
    Step();
    EXPECT_FALSE(brain->MoveToPoint(point, 0.25f));
    EXPECT_EQ(navigation->queries, 2);
    // The query starts 0.1 above the bot's own height of 0.
    EXPECT_FLOAT_EQ(navigation->lastOrigin.y, 0.1f);
    // Corner 0 is where the bot stands: it heads for corner 1, along +x.
    EXPECT_EQ(ExtensionMethods::Get<glm::vec3>(aims.received.back().parameters, 0), glm::vec3(6, 0, 0));
    // The axis is flat: its x is world x and its y is world z.
    EXPECT_NEAR(unit->LastAxis().x, 1.0f, 1e-5f);
    EXPECT_NEAR(unit->LastAxis().y, 0.0f, 1e-5f);

    // At corner 1, turned to face +x: the point lies along +z, in world axes whichever way the
    // unit faces. The old third corner is not used.
    unit->Owner()->SetPosition({6, 0, 0});
    unit->Owner()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_FALSE(brain->MoveToPoint(point, 0.25f));
    EXPECT_EQ(ExtensionMethods::Get<glm::vec3>(aims.received.back().parameters, 0), point);
    EXPECT_NEAR(unit->LastAxis().x, 0.0f, 1e-5f);
    EXPECT_NEAR(unit->LastAxis().y, 1.0f, 1e-5f);
    EXPECT_EQ(navigation->queries, 2); // the next query waits 4 s of ticks

    // Height does not count for arrival. The bot is 0.1 away across the floor, inside the 0.25
    // allowed, although the full distance with the height of 1 is about 1.005.
    unit->Owner()->SetPosition(point + glm::vec3(0.1f, 1.0f, 0.0f));
    EXPECT_TRUE(brain->MoveToPoint(point, 0.25f));
    EXPECT_EQ(unit->LastAxis(), glm::vec2(0.0f));
}

// With no path to ask for, the point itself is the heading: from the origin to z = -8 the axis is
// (0, -1).
TEST_F(AITest, WithoutNavigationTheBotHeadsStraightForThePoint) {
    BotController* unit = Unit();
    AI* brain = MakeBrain(unit);
    Step();
    EXPECT_FALSE(brain->MoveToPoint({0, 0, -8}, 0.25f));
    EXPECT_NEAR(unit->LastAxis().y, -1.0f, 1e-5f);
}

// One call of Follow with the target straight ahead on +z: the axis it should leave, the state of
// the collider, and whether it reports the follow as ended.
struct FollowCase {
    float distance;
    bool main;
    glm::vec2 axis;
    bool colliderEnabled;
    bool ends;
};

// A follower stands at 10 m, walks with its collider on at 15 m, and walks with it off at 25 m and
// 30 m. A leader keeps its collider at 30 m, and at 10 m it reports the end without clearing the
// axis.
TEST_F(AITest, FollowersWalkThroughTheCrowdFarAwayAndStandWithinTheAttackDistance) {
    const std::vector<FollowCase> cases{
        {30.0f, false, {0, 1}, false, false}, {25.0f, false, {0, 1}, false, false},
        {15.0f, false, {0, 1}, true, false},  {10.0f, false, {0, 0}, true, false},
        {50.0f, false, {0, 1}, true, false},  // beyond 40 m the collider is left as it was
        {10.0f, true, {0, 1}, true, true},     // a leader ends close enough, keeps walking its path
        {30.0f, true, {0, 1}, true, false},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.main ? " leader" : " follower"));
        BotController* unit = Unit();
        // The collider is new and enabled for each case, so the expected true at 50 m is its
        // untouched state.
        auto* collider = unit->Owner()->AddComponent<Engine::CapsuleCollider>();
        AI* brain = MakeBrain(unit);
        brain->SetMain(c.main);
        EXPECT_EQ(brain->Follow({0.0f, 3.0f, c.distance}), c.ends);
        EXPECT_EQ(unit->LastAxis(), c.axis);
        EXPECT_EQ(collider->Enabled(), c.colliderEnabled);
    }
}

// A duration of -1 means no time limit. A follow that runs out of time files a search under the
// same status, while one without a limit still ends when its target is gone.
TEST_F(AITest, AnEndlessFollowNeverEndsByTimeAndATimedOneIsFollowedByASearch) {
    BotController* unit = Unit();
    Engine::SceneObject* target = world.CreateObject("Target");
    target->SetPosition({0, 0, 30});
    AI* brain = MakeBrain(unit);
    auto endless = ActionsFactory::CreateAction({AIAction::Follow, target, brain, -1.0f});
    brain->AddAction(AIStatus::Calmness, endless);
    // Two ticks to queue and begin, then 15 s of following.
    Tick(brain, 2 + 60 * 15);
    EXPECT_FALSE(endless->Ended());
    EXPECT_EQ(brain->CurrentAction(), endless.get());

    AI* timed = MakeBrain(Unit({}, "Timed"));
    auto follow = ActionsFactory::CreateAction({AIAction::Follow, target, timed, 0.1f});
    timed->AddAction(AIStatus::Calmness, follow);
    // Eight ticks after the start make about 0.13 s, past the limit of 0.1 s.
    Tick(timed, 2 + 8);
    EXPECT_TRUE(follow->Ended());
    EXPECT_EQ(Filed(timed), std::vector<std::string>{"S"});
    // The brain keeps the target's position beyond the end of the follow.
    EXPECT_EQ(timed->FollowedPoint(), target->Position());

    // A target that goes ends the follow.
    AI* lost = MakeBrain(Unit({}, "Lost"));
    // With no time limit on this follow, the loss of the target is what ends it.
    auto gone = ActionsFactory::CreateAction({AIAction::Follow, target, lost, -1.0f});
    lost->AddAction(AIStatus::Calmness, gone);
    world.DestroyImmediate(target);
    Tick(lost, 2);
    EXPECT_TRUE(gone->Ended());
}

// A derived brain: it says whether to look for an enemy and finds something once asked.
class SeekingAI : public AI {
public:
    using AI::AI;
    void SetFindEnemy(bool value) { findEnemy = value; }
    // Notes whether an enemy was asked for and reports a find, which ends the search action after
    // a single call.
    bool Search(bool enemy) override {
        searches.push_back(enemy);
        return true;
    }
    std::vector<bool> searches;
};

// What the brain is told before a short follow, and the value that Search should then receive.
struct SearchCase {
    const char* name;
    bool neutral;
    int bandMembers; // -1: no band
    // The band must count at least this many for the search to look for an enemy.
    int agressionCount;
    bool findEnemy;
    bool enemy;
};

// An enemy is sought when the brain is not neutral, wants one, and its band, if it has one, is big
// enough. With an aggression count of 3, one member makes a band of 2, too small, and two members
// make 3, just enough. The neutral row has 6 against 0 and wants an enemy, so neutrality alone
// decides it.
TEST_F(AITest, TheSearchAfterAFollowLooksForAnEnemyOnlyWhenTheBandIsBigEnough) {
    const std::vector<SearchCase> cases{
        {"neutral", true, 5, 0, true, false},
        {"band too small", false, 1, 3, true, false},
        {"band big enough", false, 2, 3, true, true},
        {"the brain does not want one", false, 2, 3, false, false},
        {"no band", false, -1, 3, true, true},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* group = world.CreateObject("Band");
        BotController* unit = Unit();
        // The group is both the unit's parent and the target of the follow.
        unit->Owner()->SetParent(group);
        if (c.bandMembers >= 0) {
            group->AddComponent<SizedBand>()->members = c.bandMembers;
        }
        auto* brain = MakeBrain<SeekingAI>(unit);
        brain->SetNeutral(c.neutral);
        brain->SetFindEnemy(c.findEnemy);
        brain->SetAgressionCount(c.agressionCount);
        brain->AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(group, brain, 0.05f));
        // Two ticks queue and begin the follow, four cover its 0.05 s, and the last three let the
        // search be queued and run.
        Tick(brain, 2 + 4 + 1 + 2);
        ASSERT_EQ(brain->searches.size(), 1u);
        EXPECT_EQ(brain->searches[0], c.enemy);
        EXPECT_TRUE(Filed(brain).empty()); // the search found something and ended
    }
}

// The unit starts at height 2 to show the drop to the floor, and the leader has team 2 to show the
// team change told to the dispatcher.
TEST_F(AITest, OwnersSetTheSpeedAndTellTheDispatcher) {
    auto* dispatcher = Create<QorvBotsTest::OwnerDispatcher>("Dispatcher");
    BotController* unit = Unit({3, 2, 4});
    BotController* leader = Unit({}, "Leader");
    leader->team = 2;
    AI* brain = MakeBrain(unit);
    QorvTest::BusWatcher watcher;
    brain->AddSubscriber(&watcher);
    brain->OnStarted();
    // Told to walk.
    ASSERT_EQ(watcher.Count(Message::Button), 2u);
    EXPECT_EQ(ExtensionMethods::Get<ButtonKey>(watcher.received[0].parameters, 0), ButtonKey::Tab);
    EXPECT_EQ(ExtensionMethods::Get<ButtonKey>(watcher.received[1].parameters, 0), ButtonKey::Walk);
    EXPECT_FLOAT_EQ(brain->SpeedSetting()->current, 2.0f);

    // Without an owner the brain turns neutral, slows from 2.0 to 0.5 and stops the unit.
    brain->SetOwner(nullptr);
    EXPECT_TRUE(brain->Neutral());
    EXPECT_FLOAT_EQ(brain->SpeedSetting()->current, 0.5f);
    EXPECT_EQ(unit->LastAxis(), glm::vec2(0.0f));
    brain->SetOwner(leader);
    EXPECT_FALSE(brain->Neutral());
    EXPECT_FLOAT_EQ(brain->SpeedSetting()->current, 2.0f);
    // After the owner changes the height has gone from 2 to 0, with x and z kept.
    EXPECT_EQ(unit->Owner()->Position(), glm::vec3(3, 0, 4));
    // One change for each SetOwner; OnStarted reports none. Losing the owner is told as team -1,
    // gaining the leader as team 2.
    ASSERT_EQ(dispatcher->changes.size(), 2u);
    EXPECT_EQ(dispatcher->changes[0].oldTeam, -1);
    EXPECT_EQ(dispatcher->changes[0].newTeam, -1);
    EXPECT_EQ(dispatcher->changes[1].newTeam, 2);
    EXPECT_EQ(dispatcher->changes[1].bot, brain);

    // A null subscriber is reported in the log instead of being accepted silently.
    brain->AddSubscriber(nullptr);
    EXPECT_TRUE(log.Contains("Subscriber is null! [AI] ", Engine::LogLevel::Error));
}

// Actions can be filed under Aggression, but the loop does not pick them up: after 30 ticks the
// follow has not begun and the unit has received no axis at all, not even a zero one.
TEST_F(AITest, ActionsFiledUnderAggressionNeverRun) {
    BotController* unit = Unit();
    Engine::SceneObject* target = world.CreateObject("Target");
    target->SetPosition({0, 0, 30});
    AI* brain = MakeBrain(unit);
    auto follow = ActionsFactory::CreateFollow(target, brain, -1.0f);
    brain->AddAction(AIStatus::Aggression, follow);
    brain->AddAction(AIStatus::Aggression, Rest(brain, 0.0f));
    Tick(brain, 30);
    EXPECT_FALSE(follow->begun);
    EXPECT_EQ(brain->CurrentAction(), nullptr);
    EXPECT_TRUE(unit->axes.empty());
}

TEST_F(AITest, ABrainWithoutControllerOrSettingsStaysIdleAndSaysSoOnce) {
    // A bare object, and a controller without settings.
    AI bare(world.CreateObject("Bare"));
    BotController* unit = Unit({}, "NoSettings");
    // Cleared before the brain is built on this unit, so that the brain finds no settings
    // container.
    unit->withSettings = false;
    AI unsettled(unit->Owner());
    for (AI* brain : {&bare, &unsettled}) {
        brain->AddAction(AIStatus::Calmness, Rest(brain, 0.0f));
        Tick(brain, 5);
        EXPECT_EQ(brain->CurrentBehaviour(), nullptr);
    }
    EXPECT_TRUE(log.Contains("[AI] Bare: no unit controller, the bot stays idle", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[AI] NoSettings: no settings container, the bot stays idle", Engine::LogLevel::Error));
    // Two brains ticked five times each leave two errors, so the report is not repeated per tick.
    // The count is taken here because the null action below logs another.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(unit->axes.empty());
    // Without a factory nothing is made, and filing nothing is reported.
    world.DestroyImmediate(ActionsFactory::Instance()->Owner());
    // Rest returns null now that the factory is gone, and AddAction has to cope with that null.
    bare.AddAction(AIStatus::Calmness, Rest(&bare, 1.0f));
    EXPECT_TRUE(log.Contains("Action is null for [Calmness] action  to Bare", Engine::LogLevel::Error));
}

// The settings turn the designer's target into a follow under Aggression and the chosen way into a
// patrol under Calmness.
TEST_F(AITest, DesignerSettingsFollowATargetUnderAggressionAndPatrolAWay) {
    auto* ways = Create<QorvBotsTest::OneWay>("Ways");
    ways->way.Reset(MakeWay(Lane(4), PatrolMode::OneWay));
    BotController* unit = Unit({19, 0, 1});
    AI* brain = MakeBrain(unit);
    auto* settings = unit->Owner()->AddComponent<AISettings>();
    settings->SetTarget(world.CreateObject("Target"));
    // This picks the way, not the waypoint. The 2 in P2f comes from the unit's place: x = 19 is
    // nearest to waypoint 2 at x = 20.
    settings->wayIndex = 2;
    Step(); // started
    EXPECT_EQ(settings->AI(), brain);
    EXPECT_EQ(Filed(brain, AIStatus::Aggression), std::vector<std::string>{"F"});
    EXPECT_EQ(Filed(brain), std::vector<std::string>{"P2f"}); // from the nearest waypoint
    // Asks for a way with index -1 and files its patrol beside the first one, on the next free
    // key, instead of replacing it.
    settings->SetRandomWay();
    EXPECT_EQ(Filed(brain), (std::vector<std::string>{"P2f", "P2f"}));
    EXPECT_EQ(ways->indexes, (std::vector<int>{2, -1}));
}

TEST_F(AITest, TheBrainTakesTheControllerAndSettingsOfTheRecord) {
    // The record names another controller than the one on the unit: the record wins.
    BotController* unit = Unit();
    BotController* leader = Unit({}, "Other");
    auto* info = unit->Owner()->AddComponent<ColliderInfo>();
    info->SetPController(leader);
    info->SetSettingsContainer(leader->SettingsContainer());
    // The record has to be filled before this line: no tick runs before the checks, so the brain
    // has taken the controller and settings by the end of its construction.
    AI brain(unit->Owner());
    EXPECT_EQ(brain.ColliderInfo(), info);
    EXPECT_EQ(brain.Controller(), leader);
    ASSERT_NE(brain.SpeedSetting(), nullptr);
    // Compares addresses: the brain works on the leader's own speed setting, so a change made
    // through one is seen through the other.
    EXPECT_EQ(brain.SpeedSetting(), leader->SettingsContainer()->GetSetting(SettingName::Speed).get());
}

// This brain is built without a scene object. Team, main flag and description are kept as set,
// while a subscriber is not taken on, and neither an event nor a frame reaches the watcher.
TEST_F(AITest, TheEmptyBrainKeepsItsValuesAndDoesNothing) {
    EmptyAI brain;
    brain.SetTeam(3);
    brain.SetMain(true);
    brain.SetDescription("[Empty]");
    QorvTest::BusWatcher watcher;
    brain.AddSubscriber(&watcher);
    brain.Event(Message::Button, {});
    brain.OnFrame();
    EXPECT_EQ(brain.Team(), 3);
    EXPECT_TRUE(brain.Main());
    EXPECT_EQ(brain.Description(), "[Empty]");
    EXPECT_TRUE(brain.Subscribers().empty());
    EXPECT_TRUE(watcher.received.empty());
}

} // namespace
