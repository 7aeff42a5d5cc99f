// The base page's window (the start-bonus holder and the name editor) and the round's result page:
// the rows in ranking order with their place and size colours, the win counters of a first place,
// the win or lose sound, and the own band's rewards paid once, or twice after a watched ad.

#include "core/contracts/ISounds.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticBehaviour.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/rewards/ReferenceRewardPlace.h"
#include "data/rewards/ReferenceRewardStats.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/base/ItemTopRating.h"
#include "editions/followers/base/WindowMainMenu.h"
#include "editions/followers/base/WindowResult.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "tests/editions/followers/FollowersFixture.h"
#include "ui/items/ItemsFactory.h"

#include <optional>
#include <utility>

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::MABBEX::ItemTopRating;
using Qorv::MABBEX::PlayerMabbex;
using Qorv::MABBEX::WindowMainMenu;
using Qorv::MABBEX::WindowResult;

const glm::vec4 White(1.0f);
// The colour the rows fall back to when a colour string cannot be read.
const glm::vec4 Cyan(0.0f, 1.0f, 1.0f, 1.0f);

// Stands in for the sound system and keeps the ids asked for, in order. No audio source is
// returned, so the calling window has to do without one.
class PlayedSounds : public Qorv::StaticBehaviour, public Qorv::ISounds {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    Engine::Audio::AudioSource* Play(int id, const MessageParameters&) override {
        played.push_back(id);
        return nullptr;
    }
    Engine::Audio::AudioClip* GetClip(int) override { return nullptr; }
    std::vector<int> played;
};

// Adds what the windows need to the round world: a dispatcher, the factory that makes the rows, a
// sound recorder and ads that finish when the test says so.
class BaseScreen : public RoundWorld {
protected:
    void SetUp() override {
        // The rows' templates are canvas objects.
        Engine::UI::RegisterCanvasComponents();
        RoundWorld::SetUp();
        world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        // The factory finds the row templates under this path, so it has to be set before a result
        // page with bands is shown.
        world->CreateObject("Items")->AddComponent<Qorv::UI::ItemsFactory>()->pathToItems = "UI/Mabbex/Items";
        sounds = world->CreateObject("Sounds")->AddComponent<PlayedSounds>();
        ads = world->CreateObject("Ads")->AddComponent<StandInAds>();
    }
    Qorv::DataLong* Long(const std::string& id) const {
        return Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id);
    }
    double Resource(const std::string& id) const {
        auto* record = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, id);
        // A missing record gives -1, which cannot be mistaken for an empty balance of 0.
        return record ? record->Value() : -1.0;
    }
    Engine::Ref<Engine::UI::RectTransform> MakeRect(const std::string& name) {
        Engine::SceneObject* object = world->CreateObject(name);
        return Engine::Ref<Engine::UI::RectTransform>(object->AddComponent<Engine::UI::RectTransform>());
    }
    /// The result window on the result page, started and hidden; closing asks for the base page.
    WindowResult* MakeResult() {
        Engine::SceneObject* object = world->CreateObject("Result");
        // The object is inactive while the window is added and filled in, so the window does not
        // start before its pages, sounds and row holder are set. Activating it and running one
        // frame then starts it complete.
        object->SetActive(false);
        auto* window = object->AddComponent<WindowResult>();
        window->pages = {Page::Result};
        window->pageOnClose = Page::Base;
        window->winSound = 11;
        window->loseSound = 12;
        window->playersTopPlacer = MakeRect("Rows");
        object->SetActive(true);
        Step();
        return window;
    }
    /// The result page asked for with the bands in this order, each band's final place its index
    /// from 1, as the round manager ranks them.
    void ShowResult(const std::vector<PlayerMabbex*>& bands) {
        // The places are set before the page is asked for, because the rows, the sound and the win
        // counters all depend on them. Index 0 becomes place 1.
        for (size_t i = 0; i < bands.size(); ++i) bands[i]->SetPosition(static_cast<int>(i) + 1);
        // The request carries the page and the bands together. The bands travel in ranking order,
        // and that order is the order of the rows.
        ui->Reaction(Message::RequestPage, MessageParameters(Page::Result, bands));
        Step();
    }
    /// The own band and three rivals, the own band at index own of the ranking.
    std::vector<PlayerMabbex*> Bands(size_t own) {
        std::vector<PlayerMabbex*> rivals{Leader(1, {20, 0, 0}), Leader(2, {40, 0, 0}), Leader(3, {60, 0, 0})};
        std::vector<PlayerMabbex*> bands(rivals.begin(), rivals.end());
        // The player's band goes in front of the rival at that index: own = 1 gives rival, player,
        // rival, rival, so the player takes second place. The field player must be set by
        // StartRound before this, and own may be at most 3.
        bands.insert(bands.begin() + static_cast<long>(own), player);
        return bands;
    }
    ItemTopRating* Row(WindowResult& window, size_t index) {
        std::vector<Qorv::UI::IUIItem*> rows = window.Members();
        // An index past the end, or an item of another type, gives null, which the caller can
        // assert on.
        return index < rows.size() ? dynamic_cast<ItemTopRating*>(rows[index]) : nullptr;
    }
    size_t Sent(Message message) const { return ui->Count(message); }

    PlayedSounds* sounds = nullptr;
    StandInAds* ads = nullptr;
    PlayerMabbex* player = nullptr;
};

// ---- the base page ----

TEST_F(BaseScreen, TheStartBonusHolderShowsOnlyWhileNoStartBonusWaitsAndTheNameButtonOpensTheEditor) {
    Engine::Ref<Engine::UI::RectTransform> holder = MakeRect("Holder");
    Engine::SceneObject* buttonObject = world->CreateObject("Name");
    auto* button = buttonObject->AddComponent<Engine::UI::Button>();
    Engine::SceneObject* object = world->CreateObject("Base");
    object->SetActive(false);
    auto* window = object->AddComponent<WindowMainMenu>();
    window->pages = {Page::Base};
    window->peoplesBonusPlacer = holder;
    window->editUserNicknameButton = Engine::Ref<Engine::UI::Button>(button);
    object->SetActive(true);
    Step();
    ASSERT_NE(window->DataPeoplesBonus(), nullptr);

    // The holder is switched off by hand first, so that finding it active can only be the work of
    // the window when the base page shows.
    holder->Owner()->SetActive(false);
    ui->Show(Page::Base);
    EXPECT_TRUE(holder->Owner()->ActiveSelf()) << "no start bonus waits: the offer shows";
    Long("longs.peoples.bonus")->Set(5);
    // No frame is run between the change and the check: the window follows the stored value itself
    // and does not wait for an update.
    EXPECT_FALSE(holder->Owner()->ActiveSelf()) << "a granted bonus hides the offer at once";
    // The round's end sets the bonus back to 0, and the offer is back.
    player = StartRound();
    ASSERT_NE(player, nullptr);
    // The bonus is still 5 when the round ends, so both the 0 and the return of the offer come
    // from this call.
    manager->EndGame();
    EXPECT_EQ(Long("longs.peoples.bonus")->Value(), 0);
    EXPECT_TRUE(holder->Owner()->ActiveSelf());

    // Earlier page changes are cleared away, so that the count below covers only what the button
    // sends.
    ui->received.clear();
    button->OnClick().Invoke();
    ASSERT_EQ(Sent(Message::SetPage), 1u);
    const MessageParameters* sent = ui->Last(Message::SetPage);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Page>(*sent, 0), Page::EditUserName);
    // The second page goes along as the one the editor was opened from. Both values are pages, so
    // they are told apart by their index.
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Page>(*sent, 1), Page::Base);

    // Gone with the window: a later change reaches nothing.
    world->Destroy(object);
    // One frame is run so that the destruction has taken place before the value changes again.
    Step();
    // A bonus of 3 would hide the holder if the window were still listening. The holder is an
    // object of its own and outlives the window, so its state can still be read.
    Long("longs.peoples.bonus")->Set(3);
    EXPECT_TRUE(holder->Owner()->ActiveSelf());
}

// ---- the result rows ----

TEST_F(BaseScreen, ColourStringsThatCannotBeReadGiveCyan) {
    struct Case {
        const char* text;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"#EBBE14", *Engine::UI::ParseColor("#EBBE14")}, {"white", White}, {"#12345", Cyan}, {"#GGGGGG", Cyan}, {"", Cyan},
        {"not a colour", Cyan},
    };
    // "#12345" fails for having five digits and "#GGGGGG" for having none that are hexadecimal,
    // while a named colour such as "white" is accepted.
    for (const Case& c : cases) EXPECT_EQ(ItemTopRating::ParseColor(c.text), c.color) << c.text;
    // Only places 1 to 3 have colours of their own. The next place, and the 0 of a band without a
    // place, give white.
    EXPECT_EQ(ItemTopRating::PlaceColor(4), White);
    EXPECT_EQ(ItemTopRating::PlaceColor(0), White);
}

TEST_F(BaseScreen, EveryBandHasARowInRankingOrderWithItsPlaceColourSizeColourAndDeathIcon) {
    WindowResult* window = MakeResult();
    player = StartRound();
    ASSERT_NE(player, nullptr);
    // The player is put at index 3, and the dead rival is added behind it at index 4, so both
    // special rows lie outside the coloured places.
    std::vector<PlayerMabbex*> bands = Bands(3);
    PlayerMabbex* dead = Leader(4, {80, 0, 0});
    // The rival dies before the result is asked for, since the rows show the state of the bands at
    // the time they are made.
    dead->SetDead(bands[0]);
    Step();
    bands.push_back(dead);
    ShowResult(bands);
    ASSERT_TRUE(window->OnScreen());
    ASSERT_EQ(window->Members().size(), bands.size());

    const glm::vec4 places[] = {*Engine::UI::ParseColor("#EBBE14"), *Engine::UI::ParseColor("#A0DCE1"),
                                *Engine::UI::ParseColor("#CD7332"), White, White};
    for (size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        ItemTopRating* row = Row(*window, i);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->positionTopText && row->skinsIcon && row->rewardPlacer && row->deathIconPlacer);
        EXPECT_EQ(row->Band(), bands[i]);
        EXPECT_EQ(row->positionTopText->GetText(), std::to_string(i + 1));
        EXPECT_EQ(row->positionTopText->GetColor(), places[i]);
        EXPECT_EQ(row->nicknameText->GetText(), bands[i]->Nick());
        EXPECT_EQ(row->skinsAmountText->GetText(), std::to_string(bands[i]->Count()));
        // The player's own size and icon are white, and those of the rivals are light blue.
        const glm::vec4 size = bands[i] == player ? White : *Engine::UI::ParseColor("#1EEBFF");
        EXPECT_EQ(row->skinsAmountText->GetColor(), size);
        EXPECT_EQ(row->skinsIcon->GetColor(), size);
        EXPECT_EQ(row->teamColoredImage->GetColor(), bands[i]->Color());
        EXPECT_EQ(row->ownSelectionBG->Owner()->ActiveSelf(), bands[i] == player);
        EXPECT_EQ(row->deathIconPlacer->Owner()->ActiveSelf(), bands[i] == dead);
        // A dead band shows the death icon in place of its place number, so exactly one of the two
        // holders is active in each row.
        EXPECT_EQ(row->positionTopPlacer->Owner()->ActiveSelf(), bands[i] != dead);
        EXPECT_TRUE(row->rewardPlacer->Owner()->ActiveSelf()) << "every place has a place reward here";
        EXPECT_EQ(row->moneyAmountText->GetText(), bands[i]->Reward()->GetAmountString(profile));
        EXPECT_EQ(row->rewardAmountText->GetText(), bands[i]->RewardPlace()->GetAmountString(profile));
    }
    // The page's SetPage does not take it off; its single reward does, and the rows go next time.
    ui->Show(Page::Base);
    EXPECT_TRUE(window->OnScreen());
    window->Close(-1.0f);
    EXPECT_FALSE(window->OnScreen());
    // An empty list makes no new rows, so whatever is left in the window would have to be a row
    // from the showing before.
    ShowResult({});
    Step();
    EXPECT_TRUE(window->Members().empty());
}

struct PlaceCase {
    // The index in the ranking, counted from 0, so place 0 here is first place.
    size_t place;
    int sound;
    int64_t wins;
};

class ResultPlaces : public BaseScreen, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ResultPlaces, AFirstPlaceCountsOneWinPerRoundAndThePlacePicksTheWinOrLoseSound) {
    const PlaceCase& c = GetParam();
    WindowResult* window = MakeResult();
    player = StartRound();
    ASSERT_NE(player, nullptr);
    std::vector<PlayerMabbex*> bands = Bands(c.place);
    ShowResult(bands);
    // The whole list is compared, so a second sound, or both sounds together, would fail as well.
    EXPECT_EQ(sounds->played, std::vector<int>{c.sound});
    EXPECT_EQ(Long("longs.wins.daily")->Value(), c.wins);
    EXPECT_EQ(Long("longs.wins")->Value(), c.wins);
    // The same round's result shown again makes its rows again but counts no second win.
    window->Show(false, {});
    // The same bands are shown again within the same round. A count made at each showing would
    // bring the counters to 2 here for a first place.
    ShowResult(bands);
    EXPECT_EQ(window->Members().size(), bands.size());
    EXPECT_EQ(Long("longs.wins.daily")->Value(), c.wins);
    EXPECT_EQ(Long("longs.wins")->Value(), c.wins);
}

// The first three places play the win sound, 11, and the fourth plays the lose sound, 12. Only
// first place adds a win, so second and third sound like a win without counting as one.
INSTANTIATE_TEST_SUITE_P(Places, ResultPlaces,
                         ::testing::Values(PlaceCase{0, 11, 1}, PlaceCase{1, 11, 0}, PlaceCase{2, 11, 0},
                                           PlaceCase{3, 12, 0}),
                         [](const auto& info) { return "Place" + std::to_string(info.param.place + 1); });

// ---- the rewards ----

class ResultRewards : public BaseScreen {
protected:
    void SetUp() override {
        BaseScreen::SetUp();
        window = MakeResult();
        player = StartRound();
        ASSERT_NE(player, nullptr);
        // Two kills give the statistics reward something to pay, and coinsDue has to be above 0
        // because Paid divides by it.
        player->IncrementStat("kills", 2.0);
        ShowResult(Bands(1));
        ASSERT_TRUE(window->OnScreen());
        ASSERT_EQ(window->OurPlayer(), player);
        // The amounts are read after ShowResult has set the final place, because the place decides
        // the experience: second place is worth 60.
        coinsDue = player->Reward()->GetAmount(profile);
        experienceDue = player->RewardPlace()->GetAmount(profile);
        ASSERT_GT(coinsDue, 0.0);
        ASSERT_DOUBLE_EQ(experienceDue, 60.0);
        // The balances are taken while the page shows and before anything is claimed, so Paid
        // measures only what the window pays afterwards.
        coins = Resource("resources.coins");
        experience = Resource("resources.experience");
        // Messages from the setting up are dropped, so that Leaving sees only what the test itself
        // causes.
        ui->received.clear();
    }
    /// The coins and experience paid since the page showed, in rewards of the own band.
    std::pair<double, double> Paid() const {
        // The gain is expressed in whole rewards: with 60 experience due, a balance that is 120
        // higher gives 2.0.
        return {(Resource("resources.coins") - coins) / coinsDue, (Resource("resources.experience") - experience) / experienceDue};
    }
    /// The flag of the one Message::ToHangar sent, or nullopt when none (or more) went.
    std::optional<bool> Leaving() const {
        // Demanding exactly one message makes leaving twice show up as a missing value, just like
        // not leaving at all.
        if (ui->Count(Message::ToHangar) != 1) return std::nullopt;
        return Qorv::ExtensionMethods::Get<bool>(*ui->Last(Message::ToHangar), 0);
    }

    WindowResult* window = nullptr;
    double coinsDue = 0.0, experienceDue = 0.0, coins = 0.0, experience = 0.0;
};

TEST_F(ResultRewards, TheSingleRewardPaysEachRewardOnceAndLeavesWithoutTheFlag) {
    window->Close(-1.0f);
    EXPECT_EQ(Paid(), std::make_pair(1.0, 1.0));
    EXPECT_EQ(Leaving(), std::optional<bool>(false));
    // The page comes from pageOnClose, which MakeResult sets to the base page.
    EXPECT_EQ(ui->page, Page::Base);
    EXPECT_FALSE(window->OnScreen());
    // A second close pays nothing more.
    window->Close(-1.0f);
    EXPECT_EQ(Paid(), std::make_pair(1.0, 1.0));
}

TEST_F(ResultRewards, AWatchedAdPaysEachRewardTwiceAndLeavesWithTheFlag) {
    window->OnDoubleRewardClick();
    ASSERT_EQ(ads->shown, 1);
    EXPECT_TRUE(window->OnScreen()) << "the window waits for the ad";
    // The click only starts the ad. Nothing may be paid until the ad reports its end, since it may
    // still go unwatched.
    EXPECT_EQ(Paid(), std::make_pair(0.0, 0.0));
    ads->Finish(true);
    // Both rewards are doubled, the coins from the statistics and the experience from the place.
    EXPECT_EQ(Paid(), std::make_pair(2.0, 2.0));
    EXPECT_EQ(Leaving(), std::optional<bool>(true));
    EXPECT_FALSE(window->OnScreen());
    EXPECT_TRUE(window->Rewarded());
}

TEST_F(ResultRewards, ADoubleRewardWithNoAdReadyOrAnUnwatchedAdIsRefusedAndNotCountedAsWatched) {
    // Without a ready ad the refusal comes at once, inside the click. With one it comes only when
    // the ad ends unwatched, so Finish is called in the second case alone.
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "the ad was not watched" : "no ad ready");
        // Cleared for each case, so that one warning is expected every time and the first refusal
        // does not count in the second.
        ui->received.clear();
        ads->ready = ready;
        window->OnDoubleRewardClick();
        if (ready) ads->Finish(false);
        EXPECT_EQ(ui->Count(Message::ShowWarning), 1u);
        EXPECT_EQ(Qorv::ExtensionMethods::Get<int>(*ui->Last(Message::ShowWarning), 0), 2);
        EXPECT_TRUE(window->OnScreen());
        // A refusal must leave this flag unset and the window open, because the player can still
        // take the single reward below.
        EXPECT_FALSE(window->Rewarded());
        EXPECT_EQ(Paid(), std::make_pair(0.0, 0.0));
    }
    // The single reward after them leaves without the flag, so the round may show an interstitial.
    window->Close(-1.0f);
    EXPECT_EQ(Paid(), std::make_pair(1.0, 1.0));
    EXPECT_EQ(Leaving(), std::optional<bool>(false));
}

TEST_F(ResultRewards, AShowingWithoutTheOwnBandPaysNothingAndNeverTheEarlierRoundAgain) {
    window->Close(-1.0f);
    // This payment is the baseline: the checks after the second showing expect the total to be
    // still one reward of each kind.
    ASSERT_EQ(Paid(), std::make_pair(1.0, 1.0));
    // The continue offer's timeout asks for the result page without bands.
    ui->received.clear();
    ui->Reaction(Message::RequestPage, MessageParameters(Page::Result));
    Step();
    ASSERT_TRUE(window->OnScreen());
    EXPECT_TRUE(window->Members().empty());
    // The window has to drop the band of the earlier showing. If it kept it, the next close would
    // pay that band again and Paid would give 2.
    EXPECT_EQ(window->OurPlayer(), nullptr);
    window->Close(-1.0f);
    EXPECT_EQ(Paid(), std::make_pair(1.0, 1.0));
    // Closing without an own band pays nothing but still leaves for the base, so the player is not
    // stuck on the page. The missing band is written to the log as an error.
    EXPECT_EQ(Leaving(), std::optional<bool>(false));
    EXPECT_TRUE(log.Contains("OUR PLAYER IS NULL", Engine::LogLevel::Error));
}

} // namespace
} // namespace FollowersTest
