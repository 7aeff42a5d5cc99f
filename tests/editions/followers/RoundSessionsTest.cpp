// Whole rounds through the scene's canvas, one per way a round ends: the timer runs out; the band
// dies and the player takes the rewards; the band dies and a watched ad starts the next round;
// the band dies and the continue offer runs out. Each checks what was paid, what the statistics
// and the analytics recorded, and that nothing of the round is left behind.

#include "core/contracts/ILocalization.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/base/WindowMainMenu.h"
#include "editions/followers/base/WindowResult.h"
#include "editions/followers/hud/PanelPlayersMabbex.h"
#include "editions/followers/hud/PanelTimer.h"
#include "editions/followers/windows/WindowDeathContinue.h"
#include "editions/followers/windows/WindowOwnKilled.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "engine/ui/Text.h"
#include "flow/FlowComponents.h"
#include "tests/editions/followers/FollowersFixture.h"
#include "tests/support/SourceDir.h"
#include "ui/UIComponents.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace FollowersTest {
namespace {

using Qorv::Page;
using Qorv::MABBEX::PlayerMabbex;
using Qorv::MABBEX::WindowDeathContinue;
using Qorv::MABBEX::WindowMainMenu;
using Qorv::MABBEX::WindowOwnKilled;
using Qorv::MABBEX::WindowResult;

/// The round's world with the scene's own canvas and UI services in place of the stand-in router:
/// the "UI" and "UIServices" objects of scenes/Mabbex.json, built as the scene builds them.
class RoundSessions : public RoundWorld {
protected:
    // The component types are registered before RoundWorld::SetUp, because the scene objects that
    // BeforeProfile builds during it are made of them. The windows are looked up afterwards, once
    // the canvas exists.
    void SetUp() override {
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        Qorv::UI::RegisterUIComponents();
        Qorv::RegisterFlowComponents();
        RoundWorld::SetUp();
        world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        analytics = world->CreateObject("Analytics")->AddComponent<RecordingAnalytics>();
        ads = world->CreateObject("Ads")->AddComponent<StandInAds>();
        Step(2);
        canvas = world->FindByName("UI");
        ASSERT_NE(canvas, nullptr);
        // The argument true includes inactive objects: a window that is off at this point must be
        // found too.
        base = canvas->GetComponentInChildren<WindowMainMenu>(true);
        result = canvas->GetComponentInChildren<WindowResult>(true);
        killed = canvas->GetComponentInChildren<WindowOwnKilled>(true);
        offer = canvas->GetComponentInChildren<WindowDeathContinue>(true);
        ASSERT_TRUE(base && result && killed && offer);
        hud = canvas->Find("RoundHud");
        ASSERT_NE(hud, nullptr);
        ShowBase();
        // Starting amounts, read once the base page was requested. The tests check payments as
        // differences from these, so they don't depend on what a new profile holds.
        coins = Resource("resources.coins");
        experience = Resource("resources.experience");
    }
    // Builds the two UI objects from the scene file itself, so the button paths and windows used
    // by the tests are those of the real scene. A change of names or layout there can break these
    // tests.
    void BeforeProfile() override {
        std::ifstream in(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets" / "scenes" / "Mabbex.json");
        std::stringstream text;
        text << in.rdbuf();
        std::optional<Engine::Value> scene = Engine::Json::Parse(text.str());
        // Stops here when the file is missing or is not a JSON dictionary, before the lookups
        // below dereference anything.
        ASSERT_TRUE(scene && scene->AsDict());
        for (const Engine::Value& object : *scene->AsDict()->Find("objects")->AsList()) {
            const std::string name = *object.AsDict()->Find("name")->AsText();
            if (name != "UI" && name != "UIServices") continue;
            // The loader takes a document with a name and an object, so each scene entry is
            // wrapped in one of its own.
            Engine::ValueDict document;
            document.Set("name", Engine::Value(name));
            document.Set("object", object);
            ASSERT_NE(Engine::SceneLoader::Instantiate(*world, document, "scenes/Mabbex.json"), nullptr) << name;
        }
    }

    // Sends the request through the registry to whatever is registered as UI, here the scene's own
    // service.
    void ShowBase() { Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {Page::Base}); }
    /// A press of the button as a player's tap, and the frames of its press tween.
    void Press(Engine::UI::Button* button) {
        // A failed assertion leaves Press but not the test: the failure is recorded, nothing is
        // clicked and the test goes on.
        ASSERT_NE(button, nullptr);
        // Invoking the click directly would also work on a hidden button, so visibility is checked
        // first.
        ASSERT_TRUE(button->Owner()->ActiveInHierarchy()) << button->Owner()->Name() << " is not on screen";
        button->OnClick().Invoke();
        Step(30);
    }
    // Null when the path or its Button is missing; Press then reports it as a failure.
    Engine::UI::Button* ButtonAt(const std::string& path) const {
        Engine::SceneObject* object = canvas->Find(path);
        return object ? object->GetComponent<Engine::UI::Button>() : nullptr;
    }
    /// The round from the base page's play button: the player's band.
    PlayerMabbex* Play() {
        Press(ButtonAt("Base/Play"));
        Step(3);
        // The front band is the player's because the tests add a rival only after Play, and a
        // finished round leaves no bands behind. Null means that no round started.
        std::vector<PlayerMabbex*> bands = manager->GetPlayers();
        return bands.empty() ? nullptr : bands.front();
    }
    double Resource(const std::string& id) const {
        auto* record = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, id);
        // A missing record reads as -1, which keeps it apart from a record that holds zero.
        return record ? record->Value() : -1.0;
    }
    int64_t Long(const std::string& id) const {
        auto* record = Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id);
        // As with Resource, -1 stands for a missing record, so a test that expects 0 also shows
        // that the record exists.
        return record ? record->Value() : -1;
    }
    /// The "player_run_finish" events sent.
    std::vector<Engine::ValueDict> Finishes() const {
        // Collects copies of the events since the test began, not since the round began: after two
        // rounds the list holds the events of both.
        std::vector<Engine::ValueDict> out;
        for (const auto& [name, event] : analytics->events)
            if (name == "player_run_finish") out.push_back(event);
        return out;
    }
    /// Nothing of a round is left: no band in the world or the manager, no round running, the
    /// base page shown with its group of the current skin (no band on it), the round's windows off.
    void ExpectNothingOfTheRoundLeft() {
        // Gives destroyed objects and page changes two frames to settle before anything is
        // counted.
        Step(2);
        EXPECT_FALSE(manager->InRound());
        EXPECT_TRUE(manager->GetPlayers().empty());
        size_t bands = 0;
        // Searches the world itself, inactive objects included, because a band could have left the
        // manager's list and still exist.
        for (Engine::SceneObject* root : world->Roots())
            bands += root->GetComponentsInChildren<PlayerMabbex>(true).size();
        EXPECT_EQ(bands, 0u) << "a band of the round is still in the world";
        EXPECT_TRUE(base->OnScreen());
        EXPECT_FALSE(result->OnScreen());
        EXPECT_FALSE(killed->OnScreen());
        EXPECT_FALSE(offer->OnScreen());
        EXPECT_FALSE(offer->Counting());
        EXPECT_FALSE(hud->ActiveSelf());
        EXPECT_EQ(manager->Group().size(), 9u) << "the base page's group, built anew";
    }
    /// A rival band larger than the player's, to kill it.
    PlayerMabbex* Rival() {
        PlayerMabbex* rival = Leader(3, {30, 0, 0});
        return rival;
    }

    // Borrowed pointers: the world owns these objects.
    RecordingAnalytics* analytics = nullptr;
    StandInAds* ads = nullptr;
    Engine::SceneObject* canvas = nullptr;
    Engine::SceneObject* hud = nullptr;
    WindowMainMenu* base = nullptr;
    WindowResult* result = nullptr;
    WindowOwnKilled* killed = nullptr;
    WindowDeathContinue* offer = nullptr;
    double coins = 0.0, experience = 0.0;
};

TEST_F(RoundSessions, TheTimerEndsTheRoundAndTheResultPagePaysOnceAndGoesBackToTheBase) {
    PlayerMabbex* own = Play();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Long("longs.sessions"), 1);
    EXPECT_TRUE(hud->ActiveSelf()) << "the round's HUD shows";
    EXPECT_FALSE(base->OnScreen());
    // The rival gets no joiners, so the player's band stays the larger one and finishes first.
    PlayerMabbex* rival = Rival();
    // These Refs read as null once their bands are destroyed, which the end of the test relies on;
    // the raw pointers would dangle.
    const Engine::Ref<PlayerMabbex> ownRef(own), rivalRef(rival);
    Seconds(60.0);
    auto* timer = hud->GetComponentInChildren<Qorv::MABBEX::PanelTimer>(true);
    // A minute played and a minute left: the round lasts 120 seconds. The 61 seconds that follow
    // take it one second past its end.
    EXPECT_EQ(timer->timer->GetText(), "01:00");
    Seconds(61.0);

    ASSERT_TRUE(result->OnScreen());
    EXPECT_FALSE(hud->ActiveSelf());
    ASSERT_EQ(result->Members().size(), 2u);
    EXPECT_EQ(result->OurPlayer(), own);
    EXPECT_EQ(own->Position(), 1) << "the larger band";
    EXPECT_EQ(Long("longs.wins"), 1);
    EXPECT_EQ(Long("longs.wins.daily"), 1);
    ASSERT_EQ(Finishes().size(), 1u);
    // Finishes returns a temporary, so the text has to be used within this expression; a pointer
    // kept from it would dangle.
    EXPECT_EQ(*Finishes()[0].Find("finish_reason")->AsText(), "timeout");
    // Both rewards are read before the press, because the press leads back to the base page and
    // the player's band is destroyed on the way.
    const double due = own->Reward()->GetAmount(profile);
    const double place = own->RewardPlace()->GetAmount(profile);
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins) << "nothing is paid before a button is pressed";

    Press(result->buttonSingleReward.Get());
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins + due);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience + place);
    EXPECT_DOUBLE_EQ(Resource("resources.resultCloseCount"), 1.0) << "left without the double reward";
    EXPECT_EQ(Long("longs.peoples.bonus"), 0);
    ExpectNothingOfTheRoundLeft();
    EXPECT_EQ(ownRef.Get(), nullptr);
    EXPECT_EQ(rivalRef.Get(), nullptr);

    // A second round is a round of its own: its first place counts again.
    ASSERT_NE(Play(), nullptr);
    EXPECT_EQ(Long("longs.sessions"), 2);
    Seconds(121.0);
    ASSERT_TRUE(result->OnScreen());
    // The count goes from 1 to 2, so the first round's win neither blocks the second nor is
    // counted again.
    EXPECT_EQ(Long("longs.wins"), 2);
}

TEST_F(RoundSessions, ADeathThenOkPaysTheDeathsRewardsOnceAndGoesBackToTheBase) {
    PlayerMabbex* own = Play();
    ASSERT_NE(own, nullptr);
    PlayerMabbex* rival = Rival();
    own->IncrementStat("kills", 1.0);
    Seconds(3.0);
    own->SetDead(rival);
    Step();
    ASSERT_TRUE(killed->OnScreen());
    ASSERT_TRUE(offer->OnScreen());
    EXPECT_EQ(killed->killerNickNameText->GetText(), rival->Nick());
    // Read while the dead band still exists; after the OK press it is gone.
    const double due = own->Reward()->GetAmount(profile);
    // Stays well inside the offer's countdown, so the round is closed by the button and not by the
    // timeout.
    Seconds(2.0);

    Press(killed->okButton.Get());
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins + due);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience + 10.0) << "the place reward of the dead";
    ASSERT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(*Finishes()[0].Find("finish_reason")->AsText(), "death");
    EXPECT_EQ(Long("longs.wins"), 0);
    EXPECT_DOUBLE_EQ(Resource("resources.resultCloseCount"), 1.0);
    ExpectNothingOfTheRoundLeft();
    // The offer's countdown died with its window: no result page comes later.
    Seconds(10.0);
    EXPECT_FALSE(result->OnScreen());
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins + due);
}

TEST_F(RoundSessions, ADeathThenAWatchedAdStartsAFreshRoundAndPaysNothingForTheLostOne) {
    PlayerMabbex* own = Play();
    ASSERT_NE(own, nullptr);
    PlayerMabbex* rival = Rival();
    const Engine::Ref<PlayerMabbex> ownRef(own), rivalRef(rival);
    own->SetDead(rival);
    Step();
    ASSERT_TRUE(offer->OnScreen());
    Press(offer->showADSButton.Get());
    ASSERT_EQ(ads->shown, 1);
    ads->Finish(true);
    Step(3);

    EXPECT_EQ(Long("longs.sessions"), 2);
    EXPECT_EQ(ownRef.Get(), nullptr) << "the dead band is not equipped again";
    EXPECT_EQ(rivalRef.Get(), nullptr) << "the last round's bands are gone";
    std::vector<PlayerMabbex*> bands = manager->GetPlayers();
    // One band, alive and with nine members: the new round has the player's fresh band and nothing
    // carried over from the lost one.
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_FALSE(bands[0]->IsDead());
    EXPECT_EQ(bands[0]->Count(), 9);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(offer->OnScreen());
    EXPECT_FALSE(killed->OnScreen());
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience);
    // The lost round sends no finish event, so the single event expected at the end of this test
    // belongs to the second round.
    EXPECT_TRUE(Finishes().empty());

    // The new round runs its whole time.
    Seconds(121.0);
    ASSERT_TRUE(result->OnScreen());
    Press(result->buttonSingleReward.Get());
    EXPECT_EQ(Finishes().size(), 1u);
    ExpectNothingOfTheRoundLeft();
}

TEST_F(RoundSessions, ADeathThenTheOffersTimeoutPaysTheRoundOnceAndTheEmptyResultPageNothingMore) {
    PlayerMabbex* own = Play();
    ASSERT_NE(own, nullptr);
    PlayerMabbex* rival = Rival();
    own->SetDead(rival);
    Step();
    // Read before the wait, since the timeout pays this amount and clears the round's bands by
    // itself.
    const double due = own->Reward()->GetAmount(profile);
    Seconds(9.5);

    ASSERT_TRUE(result->OnScreen());
    EXPECT_TRUE(result->Members().empty());
    EXPECT_FALSE(offer->OnScreen());
    EXPECT_FALSE(killed->OnScreen());
    // Already paid before a button is pressed, unlike a round that ends by the timer, where the
    // result page's button pays.
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins + due);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience + 10.0);
    ASSERT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(*Finishes()[0].Find("finish_reason")->AsText(), "death");

    // The button now serves only to leave: coins, experience and the number of finish events must
    // all stay as they were before the press.
    Press(result->buttonSingleReward.Get());
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins + due);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience + 10.0);
    EXPECT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(Long("longs.wins"), 0);
    ExpectNothingOfTheRoundLeft();
}

} // namespace
} // namespace FollowersTest
