// The result window: when each Result opens or closes it, the player rows per team from the
// rules, the team scores, the statistic rows and the battle clock.

#include "tests/editions/shooter/ShooterFixture.h"

#include "action/match/contracts/IGameRules.h"
#include "action/match/contracts/TeamNet.h"
#include "action/units/contracts/INetPlayer.h"
#include "core/bus/SubscriberSender.h"
#include "core/contracts/ILocalization.h"
#include "core/types/BattleResult.h"
#include "core/types/ResultContext.h"
#include "core/types/StatisticItem.h"
#include "editions/shooter/battle/ItemResult.h"
#include "editions/shooter/battle/ItemTeamPlayer.h"
#include "editions/shooter/battle/WindowResult.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

#include <map>

namespace QorvShooterTest {
namespace {

using Qorv::BattleResult;
using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::ResultContext;
using Qorv::StatisticParameter;
using Qorv::UI::ItemTeamPlayer;

// A player whose name, team and ownership the tests set directly. local answers both IsMine and
// IsLocal, and the id is 0 for all, so rows are told apart by name and team.
class Player : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::INetPlayer {
public:
    std::string nickName;
    int team = 0;
    bool local = false;
    std::string Description() const override { return "[Player]"; }
    void SetDescription(const std::string&) override {}
    bool IsMine() const override { return local; }
    bool IsLocal() const override { return local; }
    int PlayerID() const override { return 0; }
    int TeamID() const override { return team; }
    void SetTeamID(int value) override { team = value; }
    int WeaponId() const override { return 0; }
    std::string NickName() const override { return nickName; }
    glm::vec3 LookPoint() const override { return {}; }
    Engine::SceneObject* Transform() const override { return Owner(); }
    Qorv::ISync* Sync() const override { return nullptr; }
    void SetStats(StatisticParameter, float) override {}
};

// Teams() hands out the map itself, so players and scores that a test changes later are there at
// the window's next read.
class Rules : public Qorv::StaticBehaviour, public Qorv::IGameRules {
public:
    std::map<int, Qorv::TeamNet> teams;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::GameRules; }
    const std::map<int, Qorv::TeamNet>& Teams() override { return teams; }
};

class ResultWindow : public ShooterFixture {
protected:
    // The router, the items factory and the rules exist before the window, and its fields are
    // filled before the closing Step runs its first frame.
    ResultWindow() {
        MakeRouter();
        MakeItemsFactory();
        rules = world->CreateObject("Rules")->AddComponent<Rules>();
        window = Make<Qorv::UI::WindowResult>("Result");
        window->respawnButton = Make<Engine::UI::Button>("Respawn", window->Owner());
        window->teamResultTable = UIObject("TeamTable", window->Owner());
        window->playerResultTable = UIObject("PlayerTable", window->Owner());
        // A team's number is its index in both vectors. Only 0 and 1 get a root, which the test
        // with team 3 depends on. UIObject adds the RectTransform itself, so GetComponent finds
        // one.
        for (int team : {0, 1}) {
            window->teamRoots.emplace_back(
                UIObject("Root" + std::to_string(team), window->teamResultTable.Get())
                    ->GetComponent<Engine::UI::RectTransform>());
            window->teamScores.emplace_back(Make<Engine::UI::Text>("Score" + std::to_string(team), window->Owner()));
        }
        Step();
    }

    Player* AddPlayer(int team, const std::string& name, bool local = false) {
        auto* player = world->CreateObject(name)->AddComponent<Player>();
        player->nickName = name;
        player->team = team;
        player->local = local;
        rules->teams[team].Players.emplace_back(player);
        return player;
    }
    static void Result(bool shown, ResultContext context) { Send(Message::Result, {shown, context}); }
    bool RespawnShown() const { return window->respawnButton.Get()->Owner()->ActiveSelf(); }
    // Follows the order of the root's children and skips those without an ItemTeamPlayer. team has
    // to be 0 or 1, since the index is not checked.
    std::vector<ItemTeamPlayer*> RowsUnder(int team) const {
        std::vector<ItemTeamPlayer*> rows;
        for (Engine::SceneObject* child : window->teamRoots[team].Get()->Owner()->Children())
            if (auto* row = child->GetComponent<ItemTeamPlayer>()) rows.push_back(row);
        return rows;
    }

    Rules* rules = nullptr;
    Qorv::UI::WindowResult* window = nullptr;
};

// Plays each case's messages in order, then checks whether the window is on screen, whether the
// respawn button shows and which cursor locks were sent. In "tab over a death" the death opens the
// window and sends one false; pressing and releasing tab adds no cursor message and leaves the
// window and the button showing.
TEST_F(ResultWindow, EachResultOpensOrClosesTheTableAsItsContextSays) {
    // Hides the fixture's Step() inside this test. No frame runs here, so the window has to react
    // within the message itself.
    struct Step {
        bool shown;
        ResultContext context;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool onScreen, respawn;
        // The expected LockCursor values in the order sent; empty means that no such message may
        // go out.
        std::vector<bool> cursor;
    };
    const Case cases[] = {
        {"result", {{true, ResultContext::CalculatedResult}}, true, false, {false}},
        {"death", {{true, ResultContext::PlayerDead}}, true, true, {false}},
        {"tab", {{true, ResultContext::TabPressed}}, true, false, {}},
        {"tab released", {{true, ResultContext::TabPressed}, {false, ResultContext::TabPressed}}, false, false, {true}},
        {"release over the result",
         {{true, ResultContext::CalculatedResult}, {false, ResultContext::TabPressed}}, true, false, {false}},
        {"tab over a death",
         {{true, ResultContext::PlayerDead}, {true, ResultContext::TabPressed}, {false, ResultContext::TabPressed}},
         true, true, {false}},
        {"result closed", {{true, ResultContext::CalculatedResult}, {false, ResultContext::CalculatedResult}},
         false, false, {false, true}},
        {"none", {{true, ResultContext::None}}, false, false, {}},
    };
    for (const Case& c : cases) {
        // The cases share one window, so this closes what the last one left open. Clearing the
        // watcher has to come after it, or a cursor message from the closing would be counted in
        // the new case.
        Result(false, ResultContext::CalculatedResult);
        watcher.Clear();
        for (const Step& step : c.steps) Result(step.shown, step.context);
        EXPECT_EQ(window->OnScreen(), c.onScreen) << c.name;
        if (c.onScreen) {
            EXPECT_EQ(RespawnShown(), c.respawn) << c.name;
        }
        std::vector<bool> cursor;
        for (const MessageParameters& p : watcher.All(Message::LockCursor))
            cursor.push_back(Qorv::ExtensionMethods::Get<bool>(p, 0));
        EXPECT_EQ(cursor, c.cursor) << c.name;
    }
}

// Three presses and releases come before the show that is checked. Rows added without removing the
// old ones would pile up to 8 under team 0 after four shows; the test wants 2.
TEST_F(ResultWindow, PlayerRowsAndScoresPerTeamRebuiltOnEveryShow) {
    AddPlayer(0, "<i>Ann</i>", true);
    AddPlayer(0, "Bob");
    AddPlayer(1, "Cid");
    // Team 3 has no root, so Dan gets a log entry and no row: four players, three rows.
    AddPlayer(3, "Dan");
    rules->teams[0].Score = 3;
    rules->teams[1].Score = 5;
    rules->teams[2].Score = 9;  // no players: neither rows nor score
    // A mark that the show has to overwrite, so the later 5 is known to come from the rules.
    window->teamScores[1].Get()->SetText("-");
    for (int press = 0; press < 3; ++press) {
        Result(true, ResultContext::TabPressed);
        Result(false, ResultContext::TabPressed);
        Step();
    }
    Result(true, ResultContext::TabPressed);
    Step();
    const std::vector<ItemTeamPlayer*> blue = RowsUnder(0), red = RowsUnder(1);
    ASSERT_EQ(blue.size(), 2u);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(window->Rows().size(), 3u);
    EXPECT_EQ(blue[0]->login.Get()->GetText(), Engine::UI::EscapeRichText("<i>Ann</i>"));
    EXPECT_EQ(blue[1]->login.Get()->GetText(), "Bob");
    EXPECT_EQ(blue[1]->frags.Get()->GetText(), "0");
    auto* place = blue[1]->Owner()->GetComponent<Engine::UI::RectTransform>();
    // The second row sits one row height below the top: with a height of 40 its y would be -40.
    EXPECT_FLOAT_EQ(place->AnchoredPosition().y, -place->SizeDelta().y);
    // Ann is the local player and in team 0, so of her two highlighters only the blue one is on.
    // Bob is in the same team but not local, so his blue one stays off.
    EXPECT_TRUE(blue[0]->higlighterBlue.Get()->Owner()->ActiveSelf());
    EXPECT_FALSE(blue[0]->higlighterRed.Get()->Owner()->ActiveSelf());
    EXPECT_FALSE(blue[1]->higlighterBlue.Get()->Owner()->ActiveSelf());
    EXPECT_EQ(window->teamScores[0].Get()->GetText(), "3");
    EXPECT_EQ(window->teamScores[1].Get()->GetText(), "5");
    EXPECT_TRUE(log.Contains("no root for team 3"));
    EXPECT_TRUE(window->teamResultTable.Get()->ActiveSelf());
    EXPECT_FALSE(window->playerResultTable.Get()->ActiveSelf());
}

// The table and the rows overlap only in part. Damage 12.346 is shown with two decimals as 12.35,
// Accuracy 0.25 as 25% and Credits 100 as 100$. Frags has a row but no entry, which gives the
// dash; Shots has an entry but no row here.
TEST_F(ResultWindow, StatisticsFillTheTitleAndTheirRowsTheRestShowADash) {
    std::map<StatisticParameter, Qorv::UI::ItemResult*> rows;
    for (StatisticParameter parameter : {StatisticParameter::Damage, StatisticParameter::Accuracy,
                                         StatisticParameter::Credits, StatisticParameter::Frags}) {
        auto* row = Make<Qorv::UI::ItemResult>("Stat", window->Owner());
        row->parameter = parameter;
        row->label = Make<Engine::UI::Text>("Label", row->Owner());
        row->value = Make<Engine::UI::Text>("Value", row->Owner());
        // These rows join after the window's first frame, so the window has to read stats when the
        // result arrives.
        window->stats.emplace_back(row);
        rows[parameter] = row;
    }
    window->titleText = Make<Engine::UI::Text>("Title", window->Owner());
    const std::vector<Qorv::StatisticItem> table{{StatisticParameter::Damage, 12.346f},
                                                 {StatisticParameter::Accuracy, 0.25f},
                                                 {StatisticParameter::Credits, 100.0f},
                                                 {StatisticParameter::Shots, 20.0f}};
    Send(Message::Result, {true, BattleResult::Victory, table, ResultContext::CalculatedResult});
    // Compared with the translation, not with fixed words, so the check doesn't depend on the
    // language in use.
    EXPECT_EQ(window->titleText.Get()->GetText(), Qorv::ExtensionMethods::Translate("iVictory"));
    const std::map<StatisticParameter, std::pair<std::string, std::string>> expected{
        {StatisticParameter::Damage, {"DAMAGE", "12.35"}},
        {StatisticParameter::Accuracy, {"ACCURACY", "25%"}},
        {StatisticParameter::Credits, {"CREDITS", "100$"}},
        {StatisticParameter::Frags, {"FRAGS", "-"}}};
    for (const auto& [parameter, shown] : expected) {
        EXPECT_EQ(rows[parameter]->label.Get()->GetText(), shown.first);
        EXPECT_EQ(rows[parameter]->value.Get()->GetText(), shown.second) << shown.first;
    }
    EXPECT_TRUE(window->OnScreen());

    window->battleTimer = Make<Engine::UI::Text>("Clock", window->Owner());
    Send(Message::BattleTime, {std::string("01:30")});
    EXPECT_EQ(window->battleTimer.Get()->GetText(), "01:30");
}

} // namespace
} // namespace QorvShooterTest
