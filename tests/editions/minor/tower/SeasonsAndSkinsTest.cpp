// The season chooser and the skin windows: previews announced round the list, the play button by
// availability, the skins owned first, a click selecting the skin for the panel, the select
// control making it current (only when available), the daily close ad, and the rental offers.

#include "tests/editions/minor/tower/TowerDoubles.h"
#include "tests/editions/minor/tower/ZindleScene.h"

#include "data/player/DataLong.h"
#include "editions/minor/tower/DataSeason.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/ItemLevelSkin.h"
#include "editions/minor/tower/ItemLevelSkinInfo.h"
#include "editions/minor/tower/ItemSkinInformer.h"
#include "editions/minor/tower/ItemSkinOffer.h"
#include "editions/minor/tower/WindowLevelSkins.h"
#include "editions/minor/tower/WindowRentSkins.h"
#include "editions/minor/tower/WindowSeasons.h"
#include "editions/minor/tower/WindowSkins.h"
#include "engine/ui/Toggle.h"

#include <set>

using namespace Qorv;
using QorvTowerTest::ZindleScene;

namespace {

class ZindleSeasonsAndSkins : public ZindleScene {
protected:
    void SetUp() override {
        Start();
        Request({Page::Base});
    }
    DataUnitZindle* Skin(int n) { return profile->Units().GetItem<DataUnitZindle>("units.skin" + std::to_string(n)); }
    // SelectItem is also filtered by kind, so only season previews are collected, in the order
    // they were heard. Both reads use 0 because the index counts among the parameters of the
    // requested type: the first ReferenceType, then the first int64_t.
    std::vector<int64_t> Announced() const {
        std::vector<int64_t> out;
        for (const auto& h : heard)
            if (h.message == Message::SelectItem && ExtensionMethods::Get<ReferenceType>(h.parameters, 0) == ReferenceType::Seasons)
                out.push_back(ExtensionMethods::Get<int64_t>(h.parameters, 0));
        return out;
    }
};

TEST_F(ZindleSeasonsAndSkins, TheChooserPreviewsRoundTheListAndNeverChangesTheCurrentSeason) {
    // Summer (default, current), winter (sold), desert (neither).
    auto* window = Find<MABBEX::WindowSeasons>();
    // Winter is made current so that the opening position differs from the start of the list.
    profile->Seasons().SetCurrent(profile->Seasons().GetItem<DataSeason>("seasons.winter"));
    heard.clear();
    Request({Page::Seasons, Page::Base});
    Press(At("Seasons", "Content/Right"));
    Press(At("Seasons", "Content/Right"));
    Press(At("Seasons", "Content/Left"));
    // The numbers are places in the list, from 0. Opening announces winter as 1, the first Right
    // gives 2, the second wraps from the end to 0, and Left wraps back to 2.
    EXPECT_EQ(Announced(), (std::vector<int64_t>{1, 2, 0, 2}));
    EXPECT_EQ(window->SeasonNumber(), 2);
    EXPECT_EQ(TextOf(At("Seasons", "Content/Name")), "Desert");
    // Hiding announces the current season again.
    Request({Page::Base});
    EXPECT_EQ(Announced().back(), 1);
    EXPECT_EQ(profile->Seasons().Current()->ReferenceId(), "seasons.winter");
}

TEST_F(ZindleSeasonsAndSkins, ThePlayButtonFollowsTheShownSeasonsAvailability) {
    // The desert waits for a task the player has not done.
    profile->Seasons().GetItem<DataSeason>("seasons.desert")->Reference()->requirement.SetQuestId("quests.desert");
    Request({Page::Seasons, Page::Base});
    const struct {
        const char* season;
        bool play;
    } cases[] = {{"Summer", true}, {"Winter", true}, {"Desert", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        EXPECT_EQ(TextOf(At("Seasons", "Content/Name")), c.season);
        EXPECT_EQ(At("Seasons", "Content/Play")->ActiveInHierarchy(), c.play);
        if (c.play) {
            // Pressing Play is checked as a message only. The window is then requested again, and
            // it need not open on the season under test, so the loop below walks to it.
            heard.clear();
            Press(At("Seasons", "Content/Play"));
            EXPECT_EQ(HeardCount(Message::ToBattle), 1u);
            Request({Page::Seasons, Page::Base});
            // Back at the shown season.
            for (const char* name : {"Summer", "Winter", "Desert"}) {
                if (TextOf(At("Seasons", "Content/Name")) == c.season) break;
                (void)name;
                Press(At("Seasons", "Content/Right"));
            }
        }
        // Moves on to the next case. After the desert this wraps to summer, which no case reads
        // any more.
        Press(At("Seasons", "Content/Right"));
    }
}

TEST_F(ZindleSeasonsAndSkins, SkinsShowOwnedFirstThenByDesignerOrder) {
    // Skin 5 is bought before skin 2, yet 2 is listed first. The list is split into owned and not
    // owned, and each part keeps the designer order: 0, 2, 5, then 1, 3, 4, 6, 7.
    Skin(5)->SetBought(true);
    Skin(2)->SetBought(true);
    Request({Page::CloakRoom, Page::Base});
    auto* window = Find<ZINDLE::WindowSkins>();
    std::vector<std::string> order;
    for (DataUnitZindle* skin : window->Ordered()) order.push_back(skin->ReferenceId());
    EXPECT_EQ(order, (std::vector<std::string>{"units.skin0", "units.skin2", "units.skin5", "units.skin1", "units.skin3",
                                               "units.skin4", "units.skin6", "units.skin7"}));
    // The items stand in that order.
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(window->ItemOf(window->Ordered()[i])->Owner()->SiblingIndex(), static_cast<int>(i));
    // The carousel opens on the current skin.
    EXPECT_EQ(window->Selected(), Skin(0));
    EXPECT_EQ(TextOf(At("Skins", "Content/Name")), "Builder");
}

TEST_F(ZindleSeasonsAndSkins, AClickSelectsTheSkinAndTheToggleMakesOnlyAnAvailableOneCurrent) {
    Skin(3)->SetBought(true);
    Request({Page::CloakRoom, Page::Base});
    auto* window = Find<ZINDLE::WindowSkins>();
    // A skin not owned: shown in the panel, its select toggle off and unusable.
    heard.clear();
    window->ItemOf(Skin(6))->OnItemClick();
    EXPECT_EQ(HeardCount(Message::ItemClick), 1u);
    EXPECT_EQ(window->Selected(), Skin(6));
    EXPECT_EQ(TextOf(At("Skins", "Content/Name")), "Robot");
    auto* informer = Find<ZINDLE::ItemSkinInformer>();
    ASSERT_NE(informer, nullptr);
    EXPECT_FALSE(informer->selectionToggle->IsOn());
    EXPECT_FALSE(informer->selectionToggle->Interactable());
    // Setting the toggle from code does not need it to be interactable, so this goes past the
    // disabled control. The current skin must still be 0, which means that availability has to be
    // checked when the toggle changes and not only in how it is drawn.
    informer->selectionToggle->SetIsOn(true);
    EXPECT_EQ(profile->Units().Current(), Skin(0));
    // An owned one: the toggle makes it current and clears every other current flag.
    window->ItemOf(Skin(3))->OnItemClick();
    EXPECT_TRUE(informer->selectionToggle->Interactable());
    Tap(informer->selectionToggle->Owner());
    EXPECT_EQ(profile->Units().Current(), Skin(3));
    int current = 0;
    // The flags are counted one by one because Current returns a single record even when several
    // carry the flag.
    for (DataUnitZindle* skin : profile->Units().Records()) current += skin->Current() ? 1 : 0;
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(window->ItemOf(Skin(3))->usedSkinCheckIcon->ActiveInHierarchy());
}

TEST_F(ZindleSeasonsAndSkins, TheListWindowSelectsWithItsButton) {
    Skin(4)->SetBought(true);
    Request({Page::Equipment, Page::CloakRoom});
    auto* window = Find<ZINDLE::WindowLevelSkins>();
    window->ItemOf(Skin(4))->OnItemClick();
    auto* info = Find<UI::ItemLevelSkinInfo>();
    ASSERT_NE(info, nullptr);
    // The button is offered for a skin that is owned but not current. Once pressed, the button
    // hides and the selected mark takes its place.
    EXPECT_TRUE(info->playButton->Owner()->ActiveInHierarchy());
    Press(info->playButton->Owner());
    EXPECT_EQ(profile->Units().Current(), Skin(4));
    EXPECT_FALSE(info->playButton->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(info->selectedTextPlacer->ActiveInHierarchy());
}

TEST_F(ZindleSeasonsAndSkins, TheCloseAdShowsOnTheFirstHideOfADay) {
    auto* ads = world->CreateObject("Ads")->AddComponent<QorvTowerTest::AdsRecorder>();
    // Three visits within one day must give a single ad, shown by the first hide. Moving the clock
    // on by a day allows one more, so the recorder then holds two.
    for (int visit = 0; visit < 3; ++visit) {
        Request({Page::CloakRoom, Page::Base});
        Request({Page::Base});
    }
    EXPECT_EQ(ads->shown, std::vector<std::string>{"skins_close"});
    clock.Set(clock.Now() + Day);
    Request({Page::CloakRoom, Page::Base});
    Request({Page::Base});
    EXPECT_EQ(ads->shown.size(), 2u);
}

TEST_F(ZindleSeasonsAndSkins, ThreeRentalOffersOfSkinsNotOwned) {
    auto* window = Find<MABBEX::WindowRentSkins>();
    std::set<DataUnitZindle*> seen;
    for (int show = 0; show < 5; ++show) {
        Request({Page::SkinOffer, Page::Base});
        const std::vector<DataUnitZindle*> offered = window->Offered();
        // The size check is fatal, so the checks on each skin run only for a full offer.
        ASSERT_EQ(offered.size(), 3u);
        EXPECT_EQ(window->Items().size(), 3u);
        for (DataUnitZindle* skin : offered) {
            EXPECT_FALSE(skin->Bought());
            seen.insert(skin);
        }
        // Three different skins.
        EXPECT_EQ(std::set<DataUnitZindle*>(offered.begin(), offered.end()).size(), 3u);
        Request({Page::Base});
        Step();
    }
    // The draws change from show to show.
    EXPECT_GT(seen.size(), 3u);
    // With two skins not owned the offer holds those two; taking one rents it and closes.
    for (int n = 0; n < 6; ++n) Skin(n)->SetBought(true);
    Request({Page::SkinOffer, Page::Base});
    EXPECT_EQ(window->Offered().size(), 2u);
    heard.clear();
    auto* offer = dynamic_cast<UI::ItemSkinOffer*>(window->Items().front().Get());
    ASSERT_NE(offer, nullptr);
    // The skin is read before the press, because the press closes the window and the item may no
    // longer hold it afterwards.
    DataUnitZindle* rented = offer->Skin();
    Press(offer->applySkinButton->Owner());
    ASSERT_EQ(HeardCount(Message::RentSkin), 1u);
    for (const auto& h : heard) {
        if (h.message == Message::RentSkin) {
            EXPECT_EQ(ExtensionMethods::Get<DataUnitZindle*>(h.parameters, 0), rented);
        }
    }
    EXPECT_EQ(CurrentPage(), Page::Base);
    // With every skin owned the window closes at once.
    for (int n = 6; n < 8; ++n) Skin(n)->SetBought(true);
    Request({Page::SkinOffer, Page::Base});
    Step(2);
    EXPECT_EQ(CurrentPage(), Page::Base);
    EXPECT_FALSE(Shown("RentSkins"));
}

} // namespace
