// The bot dispatcher of a match room: the join timer, the burst before the battle (from the
// master only), spawning after the first level load, and the cap on bots announced.

#include "tests/action/units/NetworkDoubles.h"
#include "tests/action/units/bots/BotsFixture.h"
#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/units/bots/AIDispacther.h"
#include "action/units/bots/AIDispatcherBase.h"
#include "action/units/bots/AIAutoSpawner.h"
#include "action/weapons/contracts/NetSender.h"
#include "core/registry/StaticContainer.h"

#include <gtest/gtest.h>

namespace {

using namespace Qorv;
using BOTS::AIDispacther;

// Drives a bot dispatcher through recording doubles. A test sets the room's numbers on the
// connector, then raises a join, a network event or a level load and lets frames pass. The outcome
// is read from three places: the Connected messages told to the UI, the connector's start checks
// and spawns, and the dispatcher's own counts. The dispatcher must have been stepped once before
// events are raised, because it subscribes when it starts.
class AIDispactherTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        RegisterActionComponents();
        ui = Create<QorvTest::TestService>("UI", StaticType::UI);
        scenes = Create<QorvTest::TestService>("Scenes", StaticType::SceneManager);
        connector = Create<QorvActionTest::RecordingConnector>("Connector");
        events = Create<QorvActionTest::RecordingNetEventsDispatcher>("Events");
        dispatcher = Create<AIDispacther>("Bots");
        Step(); // the dispatcher subscribes when it starts
    }

    // Sets the numbers and sends nothing. Free places are the difference: Room(16, 1) leaves 15.
    void Room(int places, int players) {
        connector->maxPlayersCount = places;
        connector->playersCount = players;
    }
    // Sixty frames make a second. Adding 0.5 before the cast rounds to the nearest frame, so a
    // product that lands just below a whole number does not lose one.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The default sender counts as the master because its second field is true.
    void Burst(int secondsLeft, NetSender sender = NetSender{-1, true}) {
        events->Receive(NetEvent::PrepareToStartBattle, {secondsLeft, sender});
    }
    void LevelLoaded() { scenes->Event(Message::LevelLoaded, {}); }

    /// The (nick, id) pairs told to the UI.
    std::vector<std::pair<std::string, int>> Connected() const {
        // Other messages to the UI are skipped, and the order of announcement is kept, so back()
        // is the latest bot.
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : ui->received)
            if (r.message == Message::Connected)
                out.emplace_back(ExtensionMethods::Get<std::string>(r.parameters, 0), ExtensionMethods::Get<int>(r.parameters, 0));
        return out;
    }

    QorvTest::TestService* ui = nullptr;
    QorvTest::TestService* scenes = nullptr;
    QorvActionTest::RecordingConnector* connector = nullptr;
    QorvActionTest::RecordingNetEventsDispatcher* events = nullptr;
    AIDispacther* dispatcher = nullptr;
};

// Ids run from 8001 beside nicks from bot_0, so bot_8 has id 8009. Three rounds of three reach the
// cap of 9.
TEST_F(AIDispactherTest, ARoomOfSixteenGetsThreeBotsEveryTenSecondsUpToNine) {
    EXPECT_EQ(StaticContainer::Get<IAIDispacther>(StaticType::AIDispatcher), dispatcher);
    Room(16, 1);
    connector->Join();
    Seconds(9.9);
    EXPECT_TRUE(Connected().empty());
    // 9.9 s and 0.2 s together cross the 10 s mark, which pins the first round between the two
    // checks.
    Seconds(0.2);
    EXPECT_EQ(Connected(), (std::vector<std::pair<std::string, int>>{{"bot_0", 8001}, {"bot_1", 8002}, {"bot_2", 8003}}));
    // One start check for each bot announced.
    EXPECT_EQ(connector->startChecks, 3);
    EXPECT_TRUE(log.Contains("Bot Connected: bot_0", Engine::LogLevel::Warning));
    Seconds(10);
    EXPECT_EQ(dispatcher->CurrentBots(), 6);
    Seconds(10);
    EXPECT_EQ(dispatcher->CurrentBots(), 9);
    // Four more periods pass at the cap without a new bot.
    Seconds(40);
    EXPECT_EQ(dispatcher->CurrentBots(), 9);
    EXPECT_EQ(Connected().back(), (std::pair<std::string, int>{"bot_8", 8009}));
}

// Four of eight places are free, yet 40 s of join timer announce nobody.
TEST_F(AIDispactherTest, AFullishRoomGetsNoBots) {
    Room(8, 4);
    connector->Join();
    Seconds(40);
    EXPECT_EQ(dispatcher->CurrentBots(), 0);
    EXPECT_EQ(connector->startChecks, 0);
}

// Room(10, 3) leaves 7 places: a burst with 1 s left fills them all, one with 5 s left announces
// 2. The burst at 11 s announces nobody and still stops the join timer, since the count is 0 even
// 30 s later.
TEST_F(AIDispactherTest, TheBurstBeforeTheBattleFillsTheRoomAndStopsTheJoinTimer) {
    struct Case {
        int secondsLeft;
        int announced;
    };
    for (const Case c : {Case{5, 2}, Case{1, 7}, Case{11, 0}}) {
        SCOPED_TRACE(c.secondsLeft);
        // A dispatcher of its own for each case.
        world.DestroyImmediate(dispatcher->Owner());
        // The old dispatcher is gone before this one is made, so counts do not carry over, and the
        // step lets the new one subscribe before the join.
        dispatcher = Create<AIDispacther>("Bots");
        Step();
        Room(10, 3);
        connector->Join();
        Burst(c.secondsLeft);
        EXPECT_EQ(dispatcher->CurrentBots(), c.announced);
        // The join timer would have announced one bot at 10 s.
        Seconds(30);
        EXPECT_EQ(dispatcher->CurrentBots(), c.announced);
    }
}

TEST_F(AIDispactherTest, ABurstNotFromTheMasterIsRefusedAndBurstsNeverPassTheCap) {
    Room(16, 1);
    connector->Join();
    Burst(1, NetSender{4, false});
    // A burst without a sender is refused just like one from a sender that is not the master.
    events->Receive(NetEvent::PrepareToStartBattle, {1});
    EXPECT_EQ(dispatcher->CurrentBots(), 0);
    EXPECT_TRUE(log.Contains("PrepareToStartBattle refused", Engine::LogLevel::Error));
    // The timer still runs: 3 at 10 s. Then the master's burst of 15 free places gives 6 more, the
    // cap of 9.
    Seconds(10.1);
    EXPECT_EQ(dispatcher->CurrentBots(), 3);
    Burst(1);
    EXPECT_EQ(dispatcher->CurrentBots(), 9);
    // The cap is already reached, so a repeated burst adds nothing.
    Burst(1);
    EXPECT_EQ(dispatcher->AnnouncedBots(), 9);
}

TEST_F(AIDispactherTest, AfterTheFirstLevelLoadBotsSpawnOneEveryThreeSeconds) {
    Room(4, 1);
    Burst(1); // 3 free places: 3 bots
    ASSERT_EQ(dispatcher->CurrentBots(), 3);
    LevelLoaded();
    // The first bot spawns within the level load itself, before a frame passes.
    EXPECT_EQ(connector->spawns.size(), 1u);
    EXPECT_TRUE(connector->spawns[0].ai);
    Seconds(2.9);
    EXPECT_EQ(connector->spawns.size(), 1u);
    // 6.1 s after the load both the 3 s and the 6 s spawns are due.
    Seconds(3.2);
    EXPECT_EQ(connector->spawns.size(), 3u);
    // Spawning takes a bot out of the current count, 3 down to 0, while the announced total stays.
    EXPECT_EQ(dispatcher->CurrentBots(), 0);
    EXPECT_TRUE(log.Contains("Bot Instantiated: bot_2", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Bot Instantiated: bot_0", Engine::LogLevel::Warning));

    // Later loads spawn nothing, and bots announced once the spawning is over are never spawned
    // nor counted.
    Seconds(3.5);
    // An empty room of four has 4 free places, so the next burst brings the announced total from 3
    // to 7.
    connector->playersCount = 0;
    Burst(1);
    LevelLoaded();
    Seconds(10);
    EXPECT_EQ(connector->spawns.size(), 3u);
    EXPECT_EQ(dispatcher->CurrentBots(), 0);
    EXPECT_EQ(dispatcher->AnnouncedBots(), 7);
    // Removing a bot at zero does not take the count below it.
    dispatcher->RemoveBot();
    EXPECT_EQ(dispatcher->CurrentBots(), 0);
}

// With no bot waiting, the first load closes the spawning, so the 3 places filled afterwards lead
// to no spawn and no count.
TEST_F(AIDispactherTest, ALevelLoadBeforeAnyBotEndsTheSpawningForGood) {
    LevelLoaded();
    Room(4, 1);
    Burst(1);
    Seconds(10);
    EXPECT_TRUE(connector->spawns.empty());
    EXPECT_EQ(dispatcher->CurrentBots(), 0);
}

TEST_F(AIDispactherTest, WithoutAConnectorNothingIsAnnouncedAndTheBaseKeepsItsOwnKey) {
    world.DestroyImmediate(connector->Owner());
    Burst(1);
    EXPECT_EQ(dispatcher->CurrentBots(), 0);

    // The base registers under StaticPattern, so it does not displace the dispatcher registered
    // under AIDispatcher.
    auto* base = Create<BOTS::AIDispatcherBase>("Base");
    EXPECT_EQ(StaticContainer::Get<IAIDispacther>(StaticType::StaticPattern), base);
    EXPECT_EQ(StaticContainer::Get<IAIDispacther>(StaticType::AIDispatcher), dispatcher);
    base->SetCurrentBots(4);
    EXPECT_EQ(base->CurrentBots(), 4);
}

TEST_F(AIDispactherTest, TheAutoSpawnerCountsItsBotsDownDrawingAWayEveryTenSeconds) {
    auto* ways = Create<QorvBotsTest::OneWay>("Ways");
    auto* spawner = BOTS::AIAutoSpawner::Create(world.CreateObject("Spawner"));
    Step();
    Seconds(10.1);
    EXPECT_EQ(spawner->count, 4);
    Seconds(60);
    // The draws stop with the count: five ways by 50 s, and none at the 60 s and 70 s marks.
    EXPECT_EQ(spawner->count, 0);
    EXPECT_EQ(ways->indexes.size(), 5u);
}

} // namespace
