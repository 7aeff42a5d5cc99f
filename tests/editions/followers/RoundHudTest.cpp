// The round's heads-up display: the live ranking's top rows and the own row below third, the
// timer and the kills panels, and the flag that hides those two.

#include "action/units/bots/AI.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/hud/ItemTopPlayer.h"
#include "editions/followers/hud/PanelKills.h"
#include "editions/followers/hud/PanelPlayersMabbex.h"
#include "editions/followers/hud/PanelTimer.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/editions/followers/FollowersFixture.h"
#include "ui/items/ItemsFactory.h"

#include <string>
#include <vector>

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::MABBEX::ItemTopPlayer;
using Qorv::MABBEX::PanelKills;
using Qorv::MABBEX::PanelPlayersMabbex;
using Qorv::MABBEX::PanelTimer;
using Qorv::MABBEX::PlayerMabbex;

// A live ranking panel over bands that the tests make and grow by hand. Members join through Grow,
// the panel re-ranks, and the tests read back the rows, their bands and their texts. The panel has
// two placers, one for the top rows and one for the own row, so a row's parent tells which kind it
// is.
class RoundHud : public RoundWorld {
protected:
    void SetUp() override {
        // The rows' templates are canvas objects.
        Engine::UI::RegisterCanvasComponents();
        RoundWorld::SetUp();
        world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        world->CreateObject("Items")->AddComponent<Qorv::UI::ItemsFactory>()->pathToItems = "UI/Mabbex/Items";
        top = Holder("Top");
        ownHolder = Holder("Own");
        // The panel gets both placers before the next Step, so its first frame already has
        // somewhere to put rows.
        panel = world->CreateObject("Ranking")->AddComponent<PanelPlayersMabbex>();
        panel->topMembersPlacer = top;
        panel->ownNonTopMemberPlacer = ownHolder;
        Step();
    }
    // Makes a root object of the given name with a RectTransform. The world owns the object and
    // the Ref merely points to it.
    Engine::Ref<Engine::UI::RectTransform> Holder(const std::string& name) {
        return Engine::Ref<Engine::UI::RectTransform>(world->CreateObject(name)->AddComponent<Engine::UI::RectTransform>());
    }
    /// n members join the band, one after the other.
    void Grow(PlayerMabbex* band, int n) {
        // The counter runs on across calls and bands, so no two walkers of a test start on the
        // same spot: Grow(a, 1) uses z = 100, then Grow(b, 2) uses 101 and 102.
        for (int i = 0; i < n; ++i) band->Add(Walker({0, 0, 100.0f + static_cast<float>(joined++)}), true);
    }
    /// The bands of the top rows, in the order the rows were made.
    std::vector<PlayerMabbex*> TopBands() const {
        // Asks the rows for their bands at the time of the call. Once three rows stand, the same
        // rows pass from band to band, so an earlier result does not follow later rankings.
        std::vector<PlayerMabbex*> out;
        for (ItemTopPlayer* row : panel->TopItems()) out.push_back(row->Band());
        return out;
    }
    std::string Place(ItemTopPlayer* row) const { return row->positionTopText->GetText(); }

    Engine::Ref<Engine::UI::RectTransform> top;
    Engine::Ref<Engine::UI::RectTransform> ownHolder;
    PanelPlayersMabbex* panel = nullptr;
    int joined = 0;
};

// Joiners decide the order here. With 1 for a, 2 for b and 4 for c the ranking is c, b, a; five
// more for a make 6 and put it in front of c.
TEST_F(RoundHud, UnderThreeBandsTheRowsAreMadeAnewFromTheThirdTheyStayAndChangeBands) {
    PlayerMabbex* a = Leader(1, {20, 0, 0});
    PlayerMabbex* b = Leader(2, {40, 0, 0});
    EXPECT_TRUE(panel->TopItems().empty()) << "an announcement alone draws nothing";
    Grow(a, 1);
    // Kept to compare addresses with the later rows. These rows may be gone after the next
    // ranking, so don't dereference them.
    std::vector<ItemTopPlayer*> first = panel->TopItems();
    EXPECT_EQ(TopBands(), (std::vector<PlayerMabbex*>{a, b}));
    Grow(b, 2);
    Step();
    EXPECT_EQ(TopBands(), (std::vector<PlayerMabbex*>{b, a}));
    for (ItemTopPlayer* row : panel->TopItems())
        EXPECT_EQ(std::find(first.begin(), first.end(), row), first.end()) << "two bands: the rows are made again";

    PlayerMabbex* c = Leader(3, {60, 0, 0});
    Grow(c, 4);
    Step();
    const std::vector<ItemTopPlayer*> three = panel->TopItems();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(TopBands(), (std::vector<PlayerMabbex*>{c, b, a}));
    Grow(a, 5);
    Step();
    // Equal pointers in equal order mean the row objects stayed where they were, so the new order
    // on the next line can come only from rows taking other bands.
    EXPECT_EQ(panel->TopItems(), three) << "three rows stay";
    EXPECT_EQ(TopBands(), (std::vector<PlayerMabbex*>{a, c, b}));
    // Each row follows its band's own changes too: size, "#" place, and all in the band's colour.
    ItemTopPlayer* row = three[0];
    // The first row was made for c but shows a by now, so its texts are compared with a.
    EXPECT_EQ(row->skinsAmountText->GetText(), std::to_string(a->Count()));
    EXPECT_EQ(row->nicknameText->GetText(), a->Nick());
    EXPECT_EQ(row->nicknameText->GetColor(), a->Color());
    EXPECT_EQ(Place(row), "#" + std::to_string(a->Position()));
    EXPECT_EQ(row->CurrentPlace(), a->Position());
    a->Remove(a->Members().front());
    // No Step lies between the removal and this check: the row has to follow its band at once,
    // without waiting for a frame.
    EXPECT_EQ(row->skinsAmountText->GetText(), std::to_string(a->Count()));
}

TEST_F(RoundHud, TheOwnBandBelowThirdHasItsOwnRowThatHidesWhenItRisesAndADeadBandSinksLast) {
    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    const int start = own->Count();
    PlayerMabbex* a = Leader(1, {20, 0, 0});
    PlayerMabbex* b = Leader(2, {40, 0, 0});
    PlayerMabbex* c = Leader(3, {60, 0, 0});
    // Rivals get start + 3, start + 2 and start + 1 joiners, each more than the player's whole
    // band, which leaves the player fourth.
    Grow(a, start + 3);
    Grow(b, start + 2);
    Grow(c, start + 1);
    Step();
    ItemTopPlayer* ownRow = panel->OwnMemberItem();
    ASSERT_NE(ownRow, nullptr);
    EXPECT_EQ(ownRow->Owner()->Parent(), ownHolder->Owner());
    EXPECT_EQ(ownRow->Band(), own);
    EXPECT_EQ(Place(ownRow), "#4");
    EXPECT_TRUE(ownRow->ownSelectionBG->Owner()->ActiveSelf());
    EXPECT_EQ(TopBands(), (std::vector<PlayerMabbex*>{a, b, c}));

    Grow(own, 3);
    Step();
    EXPECT_FALSE(ownRow->Owner()->ActiveSelf()) << "in the top three the own row hides";
    // The hidden row is kept, not destroyed: the panel still returns the same object, while the
    // player's band also takes a top row.
    EXPECT_EQ(panel->OwnMemberItem(), ownRow);
    EXPECT_EQ(TopBands(), (std::vector<PlayerMabbex*>{a, own, b}));

    // The largest band dies: at the next ranking it sinks below every living band.
    a->SetDead(own);
    Step();
    // This join brings about the ranking that notices the death. It gives c start + 2 joiners, as
    // many as b, and b is expected to stay ahead.
    Grow(c, 1);
    Step();
    EXPECT_EQ(TopBands(), (std::vector<PlayerMabbex*>{own, b, c}));
}

TEST_F(RoundHud, TheTimerShowsMinutesAndSecondsTheKillsTheirNumberAndHidePanelsHidesBoth) {
    Engine::SceneObject* timerObject = world->CreateObject("Timer");
    auto* timer = timerObject->AddComponent<PanelTimer>();
    // The text sits on a root object of its own, not under the panel, so hiding the panel's object
    // does not touch it.
    timer->timer = Engine::Ref<Engine::UI::Text>(world->CreateObject("Time")->AddComponent<Engine::UI::Text>());
    Engine::SceneObject* killsObject = world->CreateObject("Kills");
    auto* kills = killsObject->AddComponent<PanelKills>();
    kills->killsAmountText = Engine::Ref<Engine::UI::Text>(world->CreateObject("Count")->AddComponent<Engine::UI::Text>());
    Step();

    struct Case {
        int seconds;
        const char* shown;
    };
    // Minutes and seconds are both padded to two digits: 61 is one minute and one second, "01:01".
    // A time below zero shows as zero.
    for (const Case& c : {Case{120, "02:00"}, Case{61, "01:01"}, Case{9, "00:09"}, Case{0, "00:00"}, Case{-5, "00:00"}}) {
        ui->Reaction(Message::Timer, MessageParameters(c.seconds));
        EXPECT_EQ(timer->timer->GetText(), c.shown) << c.seconds;
    }
    ui->Reaction(Message::Kills, MessageParameters(3));
    EXPECT_EQ(kills->killsAmountText->GetText(), "3");

    ui->Reaction(Message::HidePanels, MessageParameters(true));
    EXPECT_FALSE(timerObject->ActiveSelf());
    EXPECT_FALSE(killsObject->ActiveSelf());
    // Hidden, they still follow the round.
    ui->Reaction(Message::Timer, MessageParameters(30));
    ui->Reaction(Message::HidePanels, MessageParameters(false));
    EXPECT_TRUE(timerObject->ActiveSelf());
    EXPECT_TRUE(killsObject->ActiveSelf());
    // The 30 seconds were sent while the panel was hidden and no timer message followed, so the
    // text must have changed out of sight.
    EXPECT_EQ(timer->timer->GetText(), "00:30");
}

} // namespace
} // namespace FollowersTest
