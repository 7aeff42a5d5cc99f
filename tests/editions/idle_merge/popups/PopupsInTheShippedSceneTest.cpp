// The pop-ups in the shipped start scene: the base page brings them with its UI part, each opens
// on its page over the shipped designer data, and the offline income of a new start is collected
// once by the back key, without an error line.

#include "data/player/DataCollection.h"
#include "core/CurrentTime.h"
#include "editions/idle_merge/ShippedComponents.h"
#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/ReferenceType.h"
#include "core/StaticType.h"
#include "data/player/DataResource.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/ProfileTessarks.h"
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
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "ui/pages/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Qorv;

constexpr double FrameTime = 1.0 / 60.0;

template <class T>
T* Find(Engine::World& world) {
    for (Engine::SceneObject* root : world.Roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

void Request(Engine::World& world, const MessageParameters& parameters) {
    ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, parameters);
    world.Step(FrameTime);
}

TEST(PopupsInTheShippedScene, EachOpensOnItsPageAndTheOfflineIncomeIsCollectedOnce) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    const std::filesystem::path previousAssets = Engine::Assets::Root();
    Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
    Engine::UI::Screen::Headless().Reset();
    Engine::UI::Screen::Headless().SetSize(1080, 1920);
    Engine::UI::Input::Headless().Reset();
    RegisterShippedGameComponents();
    {
        Engine::World world;
        Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
        auto* profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) world.Step(FrameTime);
        ASSERT_TRUE(profile->IsLoaded());
        // No daily bonus is due: its window would stand over the screen this test is about.
        profile->GetDatas<DataCollection>(ReferenceType::Resources)
            ->GetItem<DataResource>("resources.time.daily")
            ->Set(ExtensionsBase::CurrentTime());
        profile->GetDatas<DataTutorials>(ReferenceType::Tutorials)->GetItem<DataTutorial>("tutorials.main")->SetIsCompleted(true);
        DataSlots& board = profile->Slots();
        board.Slot(0)->SetUnit("units.ship002", UnitAction::Moved);
        board.Slot(0)->SetState(UnitState::Busy);

        Request(world, {Page::Base});
        world.Step(FrameTime);
        auto* offline = Find<WindowOfflineEarningTessark>(world);
        ASSERT_NE(offline, nullptr) << "the base part holds the pop-ups";
        EXPECT_FALSE(offline->OnScreen());

        // An hour away, then the back key.
        clock.Advance(3600.0);
        // The clock is read once a frame: the hour away shows from the next frame on.
        world.Step(FrameTime);
        auto* gold = profile->GetDatas<DataCollection>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold");
        ASSERT_NE(gold, nullptr);
        const double before = gold->Value();
        Request(world, {Page::OfflineEarning});
        ASSERT_TRUE(offline->OnScreen());
        const double earned = board.OfflineEarned();
        EXPECT_GT(earned, 0.0);
        Engine::UI::Input::Headless().Press("Cancel");
        world.Step(FrameTime);
        Engine::UI::Input::Headless().Release("Cancel");
        world.Step(FrameTime);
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
            {{Page::CurrencyExchange}, Find<WindowConverter>(world)},
            {{Page::SpeedBoost}, Find<WindowSpeedBoostTessark>(world)},
            {{Page::NewResearch, ship}, Find<WindowNewResearchTessark>(world)},
            {{Page::UnitFreeUpgrade, board.Slot(0)}, Find<WindowUnitFreeUpgradeTessark>(world)},
            {{Page::UnitFreeUpgradeWow, ship}, Find<WindowUnitFreeUpgradeWowTessark>(world)},
            {{Page::BonusInfo}, Find<WindowBonusInfoTessark>(world)},
        };
        for (const auto& page : pages) {
            ASSERT_NE(page.window, nullptr);
            Request(world, page.parameters);
            EXPECT_TRUE(page.window->OnScreen()) << page.window->Description();
            Request(world, {Page::Main});
            EXPECT_FALSE(page.window->OnScreen()) << page.window->Description();
        }
        EXPECT_DOUBLE_EQ(gold->Value(), before + earned) << "no other way pays the income again";

        for (const auto& entry : log.Entries())
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
        profile->OnApplicationQuit();
    }
    Engine::UI::Input::Headless().Reset();
    Engine::UI::Screen::Headless().Reset();
    Engine::Assets::SetRoot(previousAssets);
}

} // namespace
