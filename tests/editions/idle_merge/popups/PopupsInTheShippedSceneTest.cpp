// The pop-ups in the shipped start scene: the base page brings them with its UI part, each opens
// on its page over the shipped designer data, and the offline income of a new start is collected
// once by the back key, without an error line.

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "tests/data/PriceDoubles.h"

#include "data/player/DataResource.h"
#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/popups/WindowBonusInfoTessark.h"
#include "editions/idle_merge/popups/WindowConverter.h"
#include "editions/idle_merge/popups/WindowNewResearchTessark.h"
#include "editions/idle_merge/popups/WindowOfflineEarningTessark.h"
#include "editions/idle_merge/popups/WindowSpeedBoostTessark.h"
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeTessark.h"
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeWowTessark.h"
#include "editions/idle_merge/hud/WindowRandomBonusTessark.h"
#include "engine/ui/Button.h"
#include "flow/roulette/WindowRoulette.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "ui/pages/Window.h"

namespace {

using namespace Qorv;

class PopupsInTheShippedScene : public QorvShippedTest::ShippedScene {};

TEST_F(PopupsInTheShippedScene, EachOpensOnItsPageAndTheOfflineIncomeIsCollectedOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    MainTutorial().SetIsCompleted(true);
    DataSlots& board = profile->Slots();
    board.Slot(0)->SetUnit("units.ship002", UnitAction::Moved);
    board.Slot(0)->SetState(UnitState::Busy);

    Request({Page::Base});
    Step();
    auto* offline = Find<WindowOfflineEarningTessark>();
    ASSERT_NE(offline, nullptr) << "the base part holds the pop-ups";
    EXPECT_FALSE(offline->OnScreen());

    // An hour away, then the back key.
    clock.Advance(3600.0);
    // The clock is read once a frame: the hour away shows from the next frame on.
    Step();
    auto* gold = profile->GetDatas<DataCollection>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold");
    ASSERT_NE(gold, nullptr);
    const double before = gold->Value();
    Request({Page::OfflineEarning});
    ASSERT_TRUE(offline->OnScreen());
    const double earned = board.OfflineEarned();
    EXPECT_GT(earned, 0.0);
    Back();
    EXPECT_FALSE(offline->OnScreen());
    EXPECT_DOUBLE_EQ(gold->Value(), before + earned);
    EXPECT_DOUBLE_EQ(board.OfflineEarned(), 0.0);

    // Every other pop-up on its page, over the shipped records.
    auto* units = ExtensionsBase::GetRefs<ReferenceCollection>(ReferenceType::Units);
    ASSERT_NE(units, nullptr);
    auto* ship = units->GetRef<ReferenceUnit>("units.ship002");
    ASSERT_NE(ship, nullptr);
    const struct {
        MessageParameters parameters;
        UI::Window* window;
    } pages[] = {
        {{Page::CurrencyExchange}, Find<WindowConverter>()},
        {{Page::SpeedBoost}, Find<WindowSpeedBoostTessark>()},
        {{Page::NewResearch, ship}, Find<WindowNewResearchTessark>()},
        {{Page::UnitFreeUpgrade, board.Slot(0)}, Find<WindowUnitFreeUpgradeTessark>()},
        {{Page::UnitFreeUpgradeWow, ship}, Find<WindowUnitFreeUpgradeWowTessark>()},
        {{Page::BonusInfo}, Find<WindowBonusInfoTessark>()},
    };
    for (const auto& page : pages) {
        ASSERT_NE(page.window, nullptr);
        Request(page.parameters);
        EXPECT_TRUE(page.window->OnScreen()) << page.window->Description();
        Request({Page::Main});
        EXPECT_FALSE(page.window->OnScreen()) << page.window->Description();
    }
    EXPECT_DOUBLE_EQ(gold->Value(), before + earned) << "no other way pays the income again";
}

// A game without an ads service offers no video: every video button looks disabled and takes no
// press. With an ads service the same buttons take presses again.
class VideoOffersInTheShippedScene : public QorvShippedTest::ShippedScene {
protected:
    void BeforeProfile() override {
        if (withAds) world->CreateObject("Ads")->AddComponent<QorvPriceTest::AdsService>();
    }

    /// Shows each window with a video offer on its page and gives whether its button takes presses.
    std::vector<std::pair<std::string, bool>> Offers() {
        DataSlots& board = profile->Slots();
        board.Slot(0)->SetUnit("units.ship002", UnitAction::Moved);
        clock.Advance(3600.0);
        Step();
        const struct {
            MessageParameters parameters;
            UI::Window* window;
            Engine::UI::Button* button;
        } pages[] = {
            {{Page::OfflineEarning}, Find<WindowOfflineEarningTessark>(), nullptr},
            {{Page::SpeedBoost}, Find<WindowSpeedBoostTessark>(), nullptr},
            {{Page::UnitFreeUpgrade, board.Slot(0)}, Find<WindowUnitFreeUpgradeTessark>(), nullptr},
        };
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& page : pages) {
            EXPECT_NE(page.window, nullptr);
            if (!page.window) continue;
            Request(page.parameters);
            EXPECT_TRUE(page.window->OnScreen()) << page.window->Description();
            Engine::UI::Button* button = nullptr;
            if (auto* w = dynamic_cast<WindowOfflineEarningTessark*>(page.window)) button = w->AdsButton();
            if (auto* w = dynamic_cast<WindowSpeedBoostTessark*>(page.window)) button = w->AdsButton();
            if (auto* w = dynamic_cast<WindowUnitFreeUpgradeTessark*>(page.window)) button = w->AdsButton();
            EXPECT_NE(button, nullptr) << page.window->Description();
            if (button) out.emplace_back(page.window->Description(), button->IsInteractable());
            Request({Page::Main});
        }
        return out;
    }

    bool withAds = false;
};

TEST_F(VideoOffersInTheShippedScene, LookDisabledWithoutAnAdsServiceAndTakePressesWithOne) {
    for (const bool ads : {false, true}) {
        withAds = ads;
        ASSERT_NO_FATAL_FAILURE(Start());
        MainTutorial().SetIsCompleted(true);
        Request({Page::Base});
        Step();
        const auto offers = Offers();
        EXPECT_EQ(offers.size(), 3u);
        for (const auto& [window, interactable] : offers)
            EXPECT_EQ(interactable, ads) << window << (ads ? " with" : " without") << " an ads service";
    }
}

} // namespace
