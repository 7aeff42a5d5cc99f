// The floating random bonus in the shipped start scene: once its feature shows, a bonus floats in,
// shuttles along its path and leaves; a tap on it opens its offer, which is bought for its price
// or for a video from the local ad provider switched on here, and the bonus-info page follows
// only a buy that happened.

#include "tests/editions/idle_merge/career/ShippedScreenFixture.h"

#include "action/units/Way.h"
#include "core/types/UIItemType.h"
#include "editions/idle_merge/hud/ItemRandomBonus.h"
#include "editions/idle_merge/hud/PanelRandomBonus.h"
#include "editions/idle_merge/hud/WindowRandomBonusTessark.h"
#include "editions/idle_merge/player/DataRandomBonus.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/popups/WindowBonusInfoTessark.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "services/ads/AdsContainer.h"
#include "services/ads/AdsIronSource.h"
#include "services/ads/AdsMediationSettings.h"
#include "ui/items/ItemsFactory.h"

namespace QorvCareerTest {
namespace {

// Runs the floating bonus through its whole life in the shipped scene: flying in, shuttling,
// leaving by itself, or being tapped and bought with gems or a video. The fixture first installs a
// local ad provider, then forces the bonus panel active and fills the gem purse. Tests create a
// bonus with Float, open its offer with TapOn, and then compare gems, boost time and window state.
// A derived fixture repeats the video purchase with an ad that does not count as watched.
class RandomBonusScreen : public ShippedScreen {
protected:
    /// Whether the local rewarded ads count as watched.
    bool adsWatched = true;

    // Installs the ad provider on its own world object. The value of adsWatched is read while the
    // settings text is put together, so a derived fixture has to change it before calling this.
    void BeforeProfile() override {
        // A fixed seed keeps the random choices the same from run to run.
        Engine::Random::Seed(7);
        Engine::SceneObject* object = world->CreateObject("Ads");
        auto* iron = object->AddComponent<AdsIronSource>();
        // The result field is spliced in as a bare true or false, so the text stays valid JSON.
        // The delay of 0.5 s is why the video tests wait 1 s after tapping the ad button.
        const std::optional<Engine::Value> fields = Engine::Json::Parse(std::string(R"({
            "placementsList": [{"placementId": "boost", "type": 0, "logicType": 4},
                               {"placementId": "random_bonus", "type": 0, "logicType": 4}],
            "localRewarded": {"enabled": true, "delay": 0.5, "result": )") +
                                                                      (adsWatched ? "true" : "false") + "}}");
        ASSERT_TRUE(fields && fields->AsDict());
        EXPECT_EQ(Engine::ReadFields(*iron, *fields->AsDict()), 0u);
        auto* ads = object->AddComponent<AdsContainer>();
        AdsMediationSettings row;
        row.name = "local";
        row.staticType = StaticType::AdsIronSource;
        row.dataLongId = "longs.adsironsource";
        row.dataLongOrderId = "longs.adsironsource.order";
        ads->SetAdvertisements({row});
        // The shipped data has no records for the rows of this test's ad provider.
        ExpectError("'Longs' data 'longs.adsironsource");
    }

    // Brings the panel to the state the tests need: hidden for a new player, then activated by
    // hand instead of by reaching the feature's requirement. One step lets it start its timing
    // before that is checked.
    void SetUp() override {
        ShippedScreen::SetUp();
        panel = Find<PanelRandomBonus>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->Owner()->ActiveInHierarchy()) << "a new player has not opened the random bonuses";
        // The feature opened.
        panel->Owner()->SetActive(true);
        Step();
        ASSERT_TRUE(panel->Timing());
        // Gives the price purchase something to spend; the tests compare the purse before and
        // after instead of relying on a fixed price.
        Resource("resources.gems").Set(100.0);
    }

    DataRandomBonus* Record(const char* id) {
        return profile->GetDatas<DataCollection>(ReferenceType::RandomBonuses)->GetItem<DataRandomBonus>(id);
    }
    DataTimeBonus* Boost() {
        return profile->GetDatas<DataCollection>(ReferenceType::TimeBonuses)
            ->GetItem<DataTimeBonus>("timeBonuses.earningboost");
    }
    /// A floating bonus of the record, as the panel makes them.
    Engine::Ref<ItemRandomBonus> Float(const char* id) {
        // The bonus is created directly with a chosen record, so a test need not wait for the
        // panel's own timing. It gets the panel's root as parent and the panel's way as its path.
        auto* item = ExtensionMethods::Create<ItemRandomBonus>(UIItemType::ItemRandomBonus, panel->root.Get(),
                                                               {Record(id), panel->way.Get()});
        EXPECT_NE(item, nullptr);
        // The result is held as a Ref because the item can be destroyed during a test; the Ref
        // then tests false, which is how the tests see that a bonus is gone.
        return Engine::Ref<ItemRandomBonus>(item);
    }
    /// A bonus that has flown in, tapped: its offer is shown.
    WindowRandomBonusTessark& TapOn(const Engine::Ref<ItemRandomBonus>& item) {
        // The extra 0.1 s puts the tap safely after the end of the flight, when the bonus is no
        // longer flying.
        Wait(ItemRandomBonus::FlightTime + 0.1);
        EXPECT_FALSE(item->Flying());
        Tap(item->Owner());
        auto* window = Find<WindowRandomBonusTessark>();
        EXPECT_TRUE(window && window->OnScreen());
        return *window;
    }

    PanelRandomBonus* panel = nullptr;
};

TEST_F(RandomBonusScreen, ABonusFloatsInShuttlesMirroredAndLeavesAfterItsShowTime) {
    Engine::Ref<ItemRandomBonus> item = Float("randomBonuses.earning");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Flying());
    Wait(ItemRandomBonus::FlightTime + 0.1);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->Flying());
    // The two flags record order as well as direction: back can only become true after mirrored,
    // so the loop proves a turn at the far end followed by a second turn.
    bool mirrored = false;
    bool back = false;
    // Show time 15 s from its appearance: 3 s in, 12 s floating.
    for (double t = 0.0; t < 11.5; t += 0.5) {
        // The loop makes 23 waits of 0.5 s, 11.5 s in all. With the 3.1 s spent on the flight in,
        // that is about 14.6 s since the bonus appeared, just short of its 15 s show time, so it
        // must not be flying yet.
        Wait(0.5);
        ASSERT_TRUE(item);
        // Direction -1 is the way back along the path, where the picture is flipped by a negative
        // x scale.
        if (item->Direction() == -1) {
            mirrored = true;
            EXPECT_LT(item->Owner()->LocalScale().x, 0.0f) << "the picture faces its way";
        } else if (mirrored) {
            back = true;
            EXPECT_GT(item->Owner()->LocalScale().x, 0.0f);
        }
        EXPECT_FALSE(item->Flying()) << t;
    }
    EXPECT_TRUE(mirrored) << "it turned at the end of the path";
    EXPECT_TRUE(back) << "and at the start again";
    // One more second brings the total to about 15.6 s, past the show time, so the flight out has
    // begun but not finished.
    Wait(1.0);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Flying()) << "leaving after its show time";
    Wait(ItemRandomBonus::FlightTime + 0.1);
    EXPECT_FALSE(item) << "gone after flying out";
}

TEST_F(RandomBonusScreen, ATappedBonusBoughtForItsPriceGoesAndItsInfoFollows) {
    Engine::Ref<ItemRandomBonus> item = Float("randomBonuses.earning");
    WindowRandomBonusTessark& window = TapOn(item);
    EXPECT_EQ(window.Record(), Record("randomBonuses.earning"));
    // Taken after the offer opens and before the tap, so the difference is due to the purchase
    // alone.
    const double gems = Resource("resources.gems").Value();
    Tap(Child(window.Owner(), "Panel/Buy"));
    EXPECT_LT(Resource("resources.gems").Value(), gems);
    EXPECT_GT(Boost()->Left().current, 0.0f) << "the earning boost runs";
    EXPECT_FALSE(item) << "buying removes the floating bonus at once";
    EXPECT_FALSE(window.OnScreen());
    // The info page is not expected in the same moment as the purchase; a few steps let it come up
    // after the offer has closed.
    Step(3);
    auto* info = Find<WindowBonusInfoTessark>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->OnScreen());
    // The offer window still holds the reward it passed on after it has left the screen, and the
    // reward names the bonus record that was bought.
    ASSERT_NE(window.BonusInfoReward(), nullptr);
    EXPECT_EQ(window.BonusInfoReward()->ResourceId(), "randomBonuses.earning");
}

TEST_F(RandomBonusScreen, ABonusBoughtForAWatchedVideoShowsItsInfo) {
    Engine::Ref<ItemRandomBonus> item = Float("randomBonuses.earning");
    WindowRandomBonusTessark& window = TapOn(item);
    const double gems = Resource("resources.gems").Value();
    Tap(Child(window.Owner(), "Panel/Ads"));
    // Covers the 0.5 s delay of the local video, so its result has arrived before the checks.
    Wait(1.0);
    // Paying with a video leaves the gems untouched, while the boost starts just as it does after
    // a paid purchase.
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), gems);
    EXPECT_GT(Boost()->Left().current, 0.0f);
    EXPECT_FALSE(item);
    EXPECT_FALSE(window.OnScreen());
    Step(3);
    EXPECT_TRUE(Find<WindowBonusInfoTessark>()->OnScreen());
}

class RandomBonusUnwatched : public RandomBonusScreen {
protected:
    // The flag is set before the base call because the base builds the provider settings from it
    // at once; setting it afterwards would leave the video counted as watched.
    void BeforeProfile() override {
        adsWatched = false;
        RandomBonusScreen::BeforeProfile();
    }
};

TEST_F(RandomBonusUnwatched, AVideoNotWatchedBuysNothingAndShowsNoInfo) {
    Engine::Ref<ItemRandomBonus> item = Float("randomBonuses.earning");
    WindowRandomBonusTessark& window = TapOn(item);
    Tap(Child(window.Owner(), "Panel/Ads"));
    Wait(1.0);
    EXPECT_FALSE(Boost()->Left().current > 0.0f);
    EXPECT_TRUE(item) << "nothing was bought: the bonus floats on";
    // The offer closes after a failed video too, so a closed window alone does not mean that
    // something was bought.
    EXPECT_FALSE(window.OnScreen());
    Step(3);
    EXPECT_FALSE(Find<WindowBonusInfoTessark>()->OnScreen());
    EXPECT_EQ(window.BonusInfoReward(), nullptr);
}

} // namespace
} // namespace QorvCareerTest
