// The speed-boost offer, the new-ship and upgraded-ship windows, the upgrade offer and the bonus
// info: what each pays or gives, and what it opens afterwards.

#include "tests/editions/idle_merge/popups/PopupsFixture.h"

#include "core/bus/EventData.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/requirements/RequirementTimeResource.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/popups/ItemCharacterTessarks.h"
#include "editions/idle_merge/popups/ItemParameterViewTessarks.h"
#include "editions/idle_merge/popups/WindowBonusInfoTessark.h"
#include "editions/idle_merge/popups/WindowNewResearchTessark.h"
#include "editions/idle_merge/popups/WindowShipTessark.h"
#include "editions/idle_merge/popups/WindowSpeedBoostTessark.h"
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeTessark.h"
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeWowTessark.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/ItemPriceView.h"

#include <string>
#include <vector>

namespace QorvPopupsTest {
namespace {

/// The bonus-info pages waiting in the events queue.
size_t QueuedBonusInfo(const EventsQueue& queue) {
    size_t count = 0;
    // Entries are read without being taken out, so a test can count again after each step. One
    // counts when its first Page parameter is the bonus info.
    for (const EventData& entry : queue.Queue())
        if (ExtensionMethods::Get<Page>(entry.Parameters(), 0) == Page::BonusInfo) ++count;
    return count;
}

/// The picture path an image shows.
std::string PictureOf(const Engine::UI::Image* image) { return image ? image->GetSprite().path : "<no image>"; }

// ---- the speed boost ----

class SpeedBoost : public PopupsScreen {
protected:
    // The base set-up comes first because it makes the router and the boost records. The part must
    // then exist before the page is requested, or there would be no window to show.
    void SetUp() override {
        PopupsScreen::SetUp();
        Board();
        Resource("resources.gems").SetValue(20.0);
        Open();
        Request({Page::SpeedBoost});
        ASSERT_TRUE(Boost().OnScreen());
    }
    WindowSpeedBoostTessark& Boost() { return Window<WindowSpeedBoostTessark>(); }
    // Dereferenced without a check: the id has to match the one in the fixture's boost table.
    DataTimeBonus& Record() { return *boosts.GetItem<DataTimeBonus>("timeBonuses.speed"); }
    std::string Timer() { return TextOf(Child(Boost(), "Panel/Progress/Timer")); }
};

TEST_F(SpeedBoost, BoughtForItsPriceTheBoostRunsAndOneBonusInfoWaitsWithTheTimeLeft) {
    Tap(Child(Boost(), "Panel/Buy"));
    // 20 gems less the price of 5.
    EXPECT_DOUBLE_EQ(Money().gems, 15.0);
    EXPECT_FLOAT_EQ(Record().Left().current, 300.0f);
    EXPECT_EQ(Timer(), "05:00");
    ASSERT_EQ(QueuedBonusInfo(*queue), 1u);
    // The reward the window made for the waiting page: it names the boost record and carries the
    // time left as ready text.
    ReferenceRewardUniversal* shown = Boost().BonusInfoReward();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ResourceType(), ReferenceType::TimeBonuses);
    EXPECT_EQ(shown->ResourceId(), "timeBonuses.speed");
    EXPECT_EQ(shown->TextRight(), "05:00");

    Tap(Child(Boost(), "Panel/Buy"));
    // The second buy takes another 5 gems, 15 - 5 = 10, while the number of waiting pages stays at
    // one.
    EXPECT_DOUBLE_EQ(Money().gems, 10.0);
    EXPECT_EQ(QueuedBonusInfo(*queue), 1u) << "the second buy replaces the waiting page";
    // The text must match the time left after the second buy, so a page that kept the first buy's
    // text would fail here.
    EXPECT_EQ(Boost().BonusInfoReward()->TextRight(), ExtensionMethods::ToTime(Record().Left().current));

    // The page comes once the offer is left, and shows the boost's time left.
    Request({Page::Main});
    // The queued page needs frames to come up after the offer has been left.
    Step(2);
    auto& info = Window<WindowBonusInfoTessark>();
    EXPECT_TRUE(info.OnScreen());
    EXPECT_EQ(TextOf(Child(info, "Panel/Name")), Boost().BonusInfoReward()->TextRight());
}

TEST_F(SpeedBoost, BoughtForAVideoTheBoostComesOnlyWhenTheVideoWasWatched) {
    Tap(Child(Boost(), "Panel/Ads"));
    EXPECT_EQ(ads->shown, std::vector<std::string>{"boost"});
    // A boost that is not running reads below zero, so the sign alone tells whether it was
    // granted.
    EXPECT_LT(Record().Left().current, 0.0f) << "nothing before the video answers";
    EXPECT_EQ(QueuedBonusInfo(*queue), 0u);
    ads->Finish(false);
    EXPECT_LT(Record().Left().current, 0.0f);
    EXPECT_EQ(QueuedBonusInfo(*queue), 0u);

    // The next video waits for its cooldown of 60 s.
    ExpectError("Can't ads bonus: timeBonuses.speed");
    Tap(Child(Boost(), "Panel/Ads"));
    EXPECT_EQ(HeardOf(Message::ShowWarning).size(), 1u);
    // One second more than the 60 s cooldown.
    Wait(61.0);
    Tap(Child(Boost(), "Panel/Ads"));
    ads->Finish(true);
    EXPECT_FLOAT_EQ(Record().Left().current, 300.0f);
    EXPECT_EQ(QueuedBonusInfo(*queue), 1u);
    // The video route leaves the gems at their starting 20.
    EXPECT_DOUBLE_EQ(Money().gems, 20.0);
}

TEST_F(SpeedBoost, TheTimerTicksOnlyWhileTheOfferIsShown) {
    Tap(Child(Boost(), "Panel/Buy"));
    const float fill = Child(Boost(), "Panel/Progress/Fill")->GetComponent<Engine::UI::Image>()->FillAmount();
    // The bar is filled by the time left over the most the boost can hold: 300 / 900, about 0.33.
    EXPECT_NEAR(fill, 300.0f / 900.0f, 1e-3f);
    Wait(3.0);
    // 300 - 3 = 297 s, shown as 04:57.
    EXPECT_EQ(Timer(), "04:57");
    EXPECT_TRUE(Boost().Ticking());
    Request({Page::Main});
    EXPECT_FALSE(Boost().Ticking());
    Wait(10.0);
    // The label stands still while the offer is hidden, but the boost itself keeps running.
    EXPECT_EQ(Timer(), "04:57");
    Request({Page::SpeedBoost});
    // Showing the offer reads the record again: 297 - 10 = 287 s, or 04:47, so the hidden seconds
    // are not lost.
    EXPECT_EQ(Timer(), "04:47");
}

// ---- the new ship and the upgraded ship ----

class ShipWindows : public PopupsScreen {
protected:
    // No page is requested here, because each test opens its own window with the ship it is about.
    void SetUp() override {
        PopupsScreen::SetUp();
        Board();
        Open();
    }
    ReferenceUnit* Ship(int64_t level) { return designerUnits.GetRef<ReferenceUnit>(QorvEditionTest::ShipId(level)); }
    /// The captions and values of the characteristic bars, in order.
    static std::vector<std::pair<std::string, float>> Bars(const WindowShipTessark& window) {
        std::vector<std::pair<std::string, float>> out;
        // Rows that are not characteristic bars are passed over, so the result can be shorter than
        // the window's list.
        for (const auto& row : window.CharDescriptors())
            if (auto* bar = dynamic_cast<ItemCharacterTessarks*>(row.Get()))
                out.emplace_back(bar->characterName->GetText(), bar->characterSlider->Value());
        return out;
    }
};

TEST_F(ShipWindows, TheNewShipShowsItsPictureItsBarsAndTheNextShipsSilhouette) {
    auto& window = Window<WindowNewResearchTessark>();
    Request({Page::NewResearch, Ship(2)});
    ASSERT_TRUE(window.OnScreen());
    EXPECT_EQ(TextOf(Child(window, "Panel/Name")), "Rowboat");
    EXPECT_EQ(PictureOf(window.imgNewUnitIcon.Get()), Ship(2)->Icon() + "_slot");
    EXPECT_EQ(PictureOf(window.imgNexUnitHiddenIcon.Get()), Ship(3)->IconHidden());
    EXPECT_TRUE(Child(window, "Panel/NextShip")->ActiveSelf());
    using Bar = std::pair<std::string, float>;
    // Speed stands at 3 of 6, which gives 0.5. Earning is 5 against a cap of 50 / 2 = 25 times its
    // designed 5, so 5 / 125 = 0.04.
    EXPECT_EQ(Bars(window), (std::vector<Bar>{{"Speed", 0.5f}, {"Earning", 0.04f}}));

    // Shown again for the highest ship: the bars are made anew and there is no next ship.
    Request({Page::Main});
    // The table ends at TopLevel, so there is no record whose silhouette could be shown.
    Request({Page::NewResearch, Ship(TopLevel)});
    EXPECT_FALSE(Child(window, "Panel/NextShip")->ActiveSelf());
    EXPECT_EQ(window.NewUnit(), Ship(TopLevel));
    // After a frame the bars of the first showing must be gone: two are expected, where adding to
    // the old ones would give four.
    Step();
    EXPECT_EQ(Child(window, "Panel/Characters")->GetComponentsInChildren<ItemCharacterTessarks>().size(), 2u);
}

TEST_F(ShipWindows, TheUpgradedShipShowsTheHighQualityPicture) {
    auto& window = Window<WindowUnitFreeUpgradeWowTessark>();
    Request({Page::UnitFreeUpgradeWow, Ship(3)});
    ASSERT_TRUE(window.OnScreen());
    EXPECT_EQ(TextOf(Child(window, "Panel/Name")), "Canoe");
    // The page is given the ship that resulted from the upgrade, and its picture path ends in
    // "_slot_hr", where the new-ship window uses "_slot".
    EXPECT_EQ(PictureOf(window.imgNewUnitIcon.Get()), Ship(3)->Icon() + "_slot_hr");
    // Only the level-2 record in the fixture's table has settings, so this shows that a ship
    // without them still gets both bars.
    EXPECT_EQ(Bars(window).size(), 2u);
}

// ---- the upgrade offer ----

class Upgrade : public PopupsScreen {
protected:
    // The offer is opened with the slot, not the ship, because the upgrade changes what stands in
    // that slot. The 5 gems cover one upgrade at 3.
    void SetUp() override {
        PopupsScreen::SetUp();
        Board();
        slots.Slot(1)->SetUnit(QorvEditionTest::ShipId(2), UnitAction::Bought);
        Resource("resources.gems").SetValue(5.0);
        Open();
        Request({Page::UnitFreeUpgrade, slots.Slot(1)});
        ASSERT_TRUE(Offer().OnScreen());
    }
    WindowUnitFreeUpgradeTessark& Offer() { return Window<WindowUnitFreeUpgradeTessark>(); }
    ReferenceUnit* Ship(int64_t level) { return designerUnits.GetRef<ReferenceUnit>(QorvEditionTest::ShipId(level)); }
    /// The ship kinds the upgraded-ship page was asked for, in order.
    std::vector<ReferenceUnit*> WowPages() const {
        std::vector<ReferenceUnit*> out;
        // Read from the recorded page requests and not from the window, so a request counts as
        // soon as it is sent and a repeated one shows up as a second entry.
        for (const MessageParameters& parameters : HeardOf(Message::RequestPage))
            if (ExtensionMethods::Get<Page>(parameters, 0) == Page::UnitFreeUpgradeWow)
                out.push_back(ExtensionMethods::Get<ReferenceUnit*>(parameters, 0));
        return out;
    }
};

TEST_F(Upgrade, TheOfferShowsTheShipBesideItsUpgradeWithBothPrices) {
    EXPECT_EQ(PictureOf(Offer().oldUnitIcon.Get()), Ship(2)->Icon() + "_slot_hr");
    EXPECT_EQ(PictureOf(Offer().newUnitIcon.Get()), Ship(3)->Icon() + "_slot_hr");
    EXPECT_EQ(Offer().oldUnitName->GetText(), "Rowboat");
    EXPECT_EQ(Offer().newUnitName->GetText(), "Canoe");
    // Must hold before the two lines below index the list. The video price comes first and the
    // gems price second.
    ASSERT_EQ(Offer().Prices().size(), 2u);
    EXPECT_EQ(dynamic_cast<UI::ItemPriceView*>(Offer().Prices()[0].Get())->Price(), Ship(2)->AdsPriceLevelUp());
    EXPECT_EQ(dynamic_cast<UI::ItemPriceView*>(Offer().Prices()[1].Get())->Price(), Ship(2)->InGemsPriceLevelUp());
}

TEST_F(Upgrade, ForGemsTheShipIsUpgradedAtOnceAndTheUpgradedShipIsShown) {
    Tap(Child(Offer(), "Panel/Gems"));
    // 5 gems less the upgrade price of 3.
    EXPECT_DOUBLE_EQ(Money().gems, 2.0);
    EXPECT_EQ(slots.Slot(1)->UnitId(), QorvEditionTest::ShipId(3));
    // The request is already recorded after the tap, whereas the change of windows is checked one
    // frame later.
    EXPECT_EQ(WowPages(), std::vector<ReferenceUnit*>{Ship(3)});
    Step();
    EXPECT_FALSE(Offer().OnScreen());
    EXPECT_TRUE(Window<WindowUnitFreeUpgradeWowTessark>().OnScreen());
    EXPECT_EQ(Window<WindowUnitFreeUpgradeWowTessark>().NewUnit(), Ship(3));
}

TEST_F(Upgrade, ForAVideoTheUpgradedShipIsShownOnlyOnceTheVideoWasWatched) {
    Tap(Child(Offer(), "Panel/Ads"));
    // Until the video answers, the offer only notes that it is waiting; the slot keeps its level-2
    // ship.
    EXPECT_TRUE(Offer().AwaitingVideo());
    EXPECT_TRUE(WowPages().empty()) << "nothing is shown before the video answers";
    EXPECT_EQ(slots.Slot(1)->UnitId(), QorvEditionTest::ShipId(2));
    ads->Finish(true);
    EXPECT_EQ(slots.Slot(1)->UnitId(), QorvEditionTest::ShipId(3));
    // Exactly one request, carrying the ship that now stands in the slot.
    EXPECT_EQ(WowPages(), std::vector<ReferenceUnit*>{Ship(3)});
    // The video route takes no gems.
    EXPECT_DOUBLE_EQ(Money().gems, 5.0);
}

TEST_F(Upgrade, AVideoNotWatchedUpgradesAndShowsNothing) {
    Tap(Child(Offer(), "Panel/Ads"));
    ads->Finish(false);
    Step();
    EXPECT_EQ(slots.Slot(1)->UnitId(), QorvEditionTest::ShipId(2));
    EXPECT_TRUE(WowPages().empty());
    // A skipped video does not close the offer, so the player can still choose again.
    EXPECT_TRUE(Offer().OnScreen());
}

TEST_F(Upgrade, TooFewGemsOrNoVideoUpgradeNothing) {
    // One gem short of the price of 3.
    Resource("resources.gems").SetValue(2.0);
    ads->available = false;
    // Both errors are announced before the taps below cause them.
    ExpectError("Can't buy level up: units.ship002");
    ExpectError("Can't ads level up: units.ship002");
    Tap(Child(Offer(), "Panel/Gems"));
    Tap(Child(Offer(), "Panel/Ads"));
    EXPECT_EQ(slots.Slot(1)->UnitId(), QorvEditionTest::ShipId(2));
    EXPECT_DOUBLE_EQ(Money().gems, 2.0);
    EXPECT_TRUE(WowPages().empty());
    EXPECT_EQ(HeardOf(Message::ShowWarning).size(), 1u) << "only the missing video warns";
}

TEST_F(Upgrade, AfterTheOfferClosesItsVideoWaitsForTheFullCooldownAgain) {
    ReferencePriceAds* video = Ship(2)->AdsPriceLevelUp();
    // The video is on offer at first, so the refusal after closing can only come from the closing
    // itself.
    EXPECT_TRUE(video->Check(profile));
    Tap(Child(Offer(), "Panel/Close"));
    EXPECT_FALSE(Offer().OnScreen());
    // No video was shown here: closing the offer alone starts the wait.
    EXPECT_FALSE(video->Check(profile));
    // The waits stand on both sides of the 300 s cooldown: still refused after 299 s, allowed
    // again after 301 s.
    Wait(299.0);
    EXPECT_FALSE(video->Check(profile));
    Wait(2.0);
    EXPECT_TRUE(video->Check(profile));
}

// ---- the bonus info ----

class BonusInfo : public PopupsScreen {
protected:
    void SetUp() override {
        PopupsScreen::SetUp();
        Board();
        Open();
    }
    WindowBonusInfoTessark& Info() { return Window<WindowBonusInfoTessark>(); }
};

TEST_F(BonusInfo, ItShowsTheRightTextOrElseTheAmountAndClosesAfterItsSeconds) {
    struct Case {
        const char* textRight;
        double amount;
        const char* shown;
    };
    // The first case has a text, which wins over the amount. The second has none, so the amount
    // 1500 is shown, with a thousands separator.
    for (const Case c : {Case{"05:00", 0.0, "05:00"}, Case{"", 1500.0, "1,500"}}) {
        SCOPED_TRACE(c.shown);
        // The window is given the address of this local, so it has to live until the window has
        // closed, which each pass waits for.
        ReferenceRewardUniversal reward;
        reward.SetId("rewards.info");
        reward.SetResourceType(ReferenceType::TimeBonuses);
        reward.SetResourceId("timeBonuses.speed");
        reward.SetTextRight(c.textRight);
        reward.SetAmount(c.amount);
        Request({Page::BonusInfo, &reward});
        ASSERT_TRUE(Info().OnScreen());
        EXPECT_EQ(TextOf(Child(Info(), "Panel/Name")), c.shown);
        // The reward names only the boost. The picture comes from that record's icon path with
        // "_slot_hr" added.
        EXPECT_EQ(PictureOf(Info().imgBonusIcon.Get()), "UI/Icons/TimeBonuses/speed_slot_hr");
        // 4.9 s and then 0.2 s more stand on both sides of the 5 s after which the window closes
        // itself.
        Wait(4.9);
        EXPECT_TRUE(Info().OnScreen());
        Wait(0.2);
        EXPECT_FALSE(Info().OnScreen());
    }
}

TEST_F(BonusInfo, WithoutAPriceItStillClosesAfterItsSeconds) {
    // With no reward passed there is no price to show, and the closing time must not depend on
    // having one.
    Request({Page::BonusInfo});
    ASSERT_TRUE(Info().OnScreen());
    EXPECT_EQ(Info().Price(), nullptr);
    Wait(5.1);
    EXPECT_FALSE(Info().OnScreen());
}

// ---- the list items ----

TEST_F(BonusInfo, AParameterRowTakesWhatItIsGivenAndKeepsTheRest) {
    localization->texts["caption.key"] = "Caption";
    // The rows' parent hangs under the router's canvas object and starts empty, so its children
    // can be counted at the end.
    SceneObject* holder = Engine::UI::CreateUIObject(world, "Holder", router->Owner());
    struct Case {
        MessageParameters parameters;
        const char* caption;
        const char* value;
        const char* iconPath;
        int id;
    };
    // The strings are taken in order as caption, value and icon path, and the number as the id.
    // What is left out gives an empty text, an id of -1 and the icon path the row had already.
    const Case cases[] = {
        {MessageParameters(std::string("caption.key"), std::string("12 %"), std::string("UI/Icons/x"), 7), "Caption",
         "12 %", "UI/Icons/x", 7},
        {MessageParameters(std::string("caption.key")), "Caption", "", "UI/Textures/Units/ship001.png", -1},
        {MessageParameters(), "", "", "UI/Textures/Units/ship001.png", -1},
    };
    for (const Case& c : cases) {
        // The rows are left in the holder on purpose, since the count at the end relies on them.
        auto* row = ExtensionMethods::Create<ItemParameterViewTessarks>(UIItemType::ItemParameterView, holder,
                                                                        c.parameters);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->textCaption->GetText(), c.caption);
        EXPECT_EQ(row->textValue->GetText(), c.value);
        EXPECT_EQ(row->iconPath, c.iconPath);
        EXPECT_EQ(row->ID(), c.id);
        EXPECT_EQ(row->ItemType(), UIItemType::ItemParameterView);
    }
    // Move logs this error and the row can still be destroyed afterwards.
    ExpectError("Move is not implemented");
    auto* row = ExtensionMethods::Create<ItemParameterViewTessarks>(UIItemType::ItemParameterView, holder, {});
    row->Move(2);
    row->DestroySelf();
    Step();
    // Three rows from the loop and one more made four; after DestroySelf and a frame the three
    // must remain.
    EXPECT_EQ(holder->Children().size(), 3u);
}

TEST_F(BonusInfo, ACharacteristicBarShowsItsValueAndTheMarkOnlyWhenUnavailable) {
    SceneObject* holder = Engine::UI::CreateUIObject(world, "Holder", router->Owner());
    // The parameters are the caption, the value, whether the characteristic is unavailable, and
    // the id.
    auto* known = ExtensionMethods::Create<ItemCharacterTessarks>(UIItemType::ItemCharacterView, holder,
                                                                  {std::string("Speed"), 0.25f, false, 4});
    auto* unknown = ExtensionMethods::Create<ItemCharacterTessarks>(UIItemType::ItemCharacterView, holder,
                                                                    {std::string("Speed"), 0.0f, true});
    ASSERT_NE(known, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_FLOAT_EQ(known->characterSlider->Value(), 0.25f);
    EXPECT_FALSE(known->unavailablePlacer->ActiveSelf());
    // Both bars have the same caption, and the mark follows the flag passed in.
    EXPECT_TRUE(unknown->unavailablePlacer->ActiveSelf());
    EXPECT_EQ(known->ID(), 4);
    // Without a number the id is 0 here, unlike the parameter row, which falls back to -1.
    EXPECT_EQ(unknown->ID(), 0);
}

} // namespace
} // namespace QorvPopupsTest
