/*
 * Follows a battle request from the UI hub to the two services that answer it: one makes a game
 * mode from the JSON assets current, the other asks the scene service to load a battle map. The
 * assets are written before any of these services exists, and a step runs between creating them
 * and sending the first request. In the second test the scene service's messages return to the
 * same hub, so a request that already names its scene must not start another one.
 */
#include "content/scenes/Scenes.h"
#include "core/types/GameMode.h"
#include "core/types/GameType.h"
#include "core/bus/Message.h"
#include "core/registry/StaticContainer.h"
#include "flow/modes/GameModeContainer.h"
#include "flow/modes/GameOrderLogic.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Engine::LogLevel;
using Qorv::GameMode;
using Qorv::Message;
using Qorv::MessageParameters;
namespace EM = Qorv::ExtensionMethods;

namespace {

/// The UI service as the hub it is: everything it receives goes on to its subscribers.
class HubUI : public Qorv::StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
    // Forwarding happens within the call, so a test can check the outcome right after Reaction.
    void Reaction(Message message, const MessageParameters& parameters) override { Event(message, parameters); }
};

// The mode is written as its number: 0 is read back as Solo and 2 as Squad.
std::string ModeJson(int mode, int players, int respawns) {
    return R"({"mode": )" + std::to_string(mode) + R"(, "players": )" + std::to_string(players) +
           R"(, "respawns": )" + std::to_string(respawns) + "}";
}

class GameModesTest : public ContentTest::ContentFixture {
protected:
    // Two files hold mode 2, with 4 and 8 players, so the player count tells which of them was
    // taken.
    void SetUp() override {
        Write("Entities/Modes/a_solo.json", ModeJson(0, 1, 3));
        Write("Entities/Modes/b_squad.json", ModeJson(2, 4, 1));
        Write("Entities/Modes/c_squad_again.json", ModeJson(2, 8, 9));
        Write("Entities/Maps/desert.json",
              R"({"id": 1, "path": "Desert", "isBattle": true, "mapType": 4, "isAvailable": true})");
        // Not a battle map, which leaves Desert as the only candidate and makes the random choice
        // predictable.
        Write("Entities/Maps/hangar.json", R"({"id": 2, "path": "Hangar", "isBattle": false, "mapType": 2})");
    }

    HubUI* ui = Create<HubUI>("UI");
};

TEST_F(GameModesTest, BattleRequestWithTheFlagMakesItsModeCurrent) {
    auto* modes = Create<Qorv::GameModeContainer>("Modes");
    Step();
    EXPECT_EQ(Qorv::StaticContainer::Get<Qorv::IGameModeContainer>(Qorv::StaticType::GameModeContainer), modes);
    EXPECT_EQ(modes->Description(), "[GameModeContainer]");
    EXPECT_EQ(modes->CurrentGameType(), Qorv::GameType::Cards);
    ASSERT_EQ(modes->GameModes().size(), 3u);

    // The cases share one container and run in order, each starting from the mode the previous one
    // left. The two unchanged cases expect Squad only because the first case set it. An empty
    // current means no parameters at all, and players is then not compared.
    struct Case { const char* name; MessageParameters parameters; std::optional<GameMode> current; int32_t players; };
    const Case cases[] = {
        {"lobby button", {GameMode::Squad, true}, GameMode::Squad, 4}, // the first Squad asset wins
        {"no flag: unchanged", {GameMode::Solo}, GameMode::Squad, 4},
        {"flag false: unchanged", {GameMode::Solo, false}, GameMode::Squad, 4},
        {"players first", {int32_t{2}, GameMode::Solo, true}, GameMode::Solo, 1},
        {"no mode: Solo", {true}, GameMode::Solo, 1},
        {"no asset", {GameMode::Duet, true}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->Reaction(Message::ToBattle, c.parameters);
        const Qorv::IGameModeParameters* current = modes->CurrentGameParameters();
        // A mode without an asset clears the current one instead of keeping the old, so the last
        // case has nothing to dereference.
        ASSERT_EQ(current != nullptr, c.current.has_value());
        if (!current) continue;
        EXPECT_EQ(current->Mode(), *c.current);
        EXPECT_EQ(current->Players(), c.players);
    }
    EXPECT_TRUE(log.Contains("Modes not contains game mode: Duet", LogLevel::Error));
}

TEST_F(GameModesTest, BattleRequestWithoutASceneBecomesOneLevelRequestOfARandomBattleMap) {
    auto* scenes = Create<Qorv::Scenes>("Scenes");
    auto* order = Create<Qorv::GameOrderLogic>("GameOrder");
    auto* modes = Create<Qorv::GameModeContainer>("Modes");
    QorvTest::BusWatcher watcher;
    scenes->AddSubscriber(&watcher);
    // This closes the loop: the scene service's ToBattle reaches the game order a second time, now
    // with a scene name in it.
    scenes->AddSubscriber(ui); // what the scene service sends comes back through the hub
    Step();
    EXPECT_EQ(Qorv::StaticContainer::Get(Qorv::StaticType::GameOrderLogic), nullptr); // it registers nothing
    EXPECT_EQ(order->Description(), "[GameOrderLogic] GameOrder");

    ui->Reaction(Message::ToBattle, {GameMode::Solo, true});
    EXPECT_EQ(Lines("LoadLevelRequest: "), 1u); // the named ToBattle coming back is ignored
    // The named request goes out first, then two loading messages with 0.85 and 0.95.
    ASSERT_EQ(watcher.Messages(), (std::vector<Message>{Message::ToBattle, Message::LevelLoading, Message::LevelLoading}));
    EXPECT_EQ(EM::Get<std::string>(watcher.received[0].parameters, 0), "Desert"); // the only battle map
    EXPECT_EQ(EM::Get<float>(watcher.received[1].parameters, 0), 0.85f);
    EXPECT_EQ(EM::Get<float>(watcher.received[2].parameters, 0), 0.95f);
    EXPECT_TRUE(log.Contains("loads no scene", LogLevel::Error)); // the base service's synchronous path
    // The same request also reached the mode container, which acts on the flag independently of
    // the map choice.
    ASSERT_NE(modes->CurrentGameParameters(), nullptr);
    EXPECT_EQ(modes->CurrentGameParameters()->Mode(), GameMode::Solo);

    // A request naming a scene is the scene service's own: no level request.
    ui->Reaction(Message::ToBattle, {std::string("Desert")});
    EXPECT_EQ(Lines("LoadLevelRequest: "), 1u);

    // Without a scene service at its start, the game order has nobody to ask.
    world.Destroy(order->Owner());
    world.Destroy(scenes->Owner());
    Step();
    // The new game order starts after the scene service is gone. The count runs over the whole
    // test, so 1 still means that the empty request added no line.
    Create<Qorv::GameOrderLogic>("Lonely");
    Step();
    ui->Reaction(Message::ToBattle, {});
    EXPECT_EQ(Lines("LoadLevelRequest: "), 1u);
}

} // namespace
