// The track in the shipped start scene: the base page brings it beside the board, with a new
// player's two lanes, and a ship dragged onto it from the board sails and earns with the shipped
// designer data, without an error line.

#include "data/player/DataCollection.h"
#include "core/ReferenceType.h"
#include "core/CurrentTime.h"
#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/StaticType.h"
#include "data/player/DataResource.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ShippedComponents.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/track/PanelSpawns.h"
#include "editions/idle_merge/track/PanelTrack.h"
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Qorv;

constexpr double FrameTime = 1.0 / 60.0;

template <class T>
T* Find(Engine::World& world) {
    for (Engine::SceneObject* root : world.Roots())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

TEST(TrackInTheShippedScene, TheBasePageBringsTheTrackAndAShipSentThereEarns) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    const std::filesystem::path previousAssets = Engine::Assets::Root();
    Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
    Engine::UI::Screen::Headless().Reset();
    Engine::UI::Input::Headless().Reset();
    RegisterShippedGameComponents();
    {
        Engine::World world;
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                clock.Advance(FrameTime);
                world.Step(FrameTime);
            }
        };
        Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
        auto* profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) step(1);
        ASSERT_TRUE(profile->IsLoaded());
        // No daily bonus is due: its window would stand over the screen this test is about.
        profile->GetDatas<DataCollection>(ReferenceType::Resources)
            ->GetItem<DataResource>("resources.time.daily")
            ->Set(ExtensionsBase::CurrentTime());
        profile->GetDatas<DataTutorials>(ReferenceType::Tutorials)->GetItem<DataTutorial>("tutorials.main")->SetIsCompleted(true);
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Base));
        step(2);

        auto* track = Find<PanelTrack>(world);
        auto* spawns = Find<PanelSpawns>(world);
        auto* board = Find<PanelSlots>(world);
        ASSERT_NE(track, nullptr) << "the base part holds the track";
        ASSERT_NE(spawns, nullptr);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(track->Ways().size(), 2u);
        EXPECT_EQ(spawns->Spawns().size(), 2u);
        EXPECT_EQ(spawns->info->GetText(), "0/2");

        DataSlots& slots = profile->Slots();
        slots.Slot(0)->SetUnit("units.ship001", UnitAction::BoughtFast);
        step(1);
        auto centre = [](Engine::SceneObject* object) {
            return Engine::UI::RectTransform::Of(object)->ScreenRect().Center();
        };
        const glm::vec2 from = centre(board->Dictionary().at(slots.Slot(0))->Owner());
        const glm::vec2 to = centre(track->TutorialArrow());
        auto& pointer = Engine::UI::Input::Headless();
        pointer.Down(from);
        step(1);
        pointer.Move(from + glm::vec2(30.0f, 30.0f));
        step(1);
        pointer.Move(to);
        step(1);
        pointer.Up(to);
        step(1);
        ASSERT_EQ(slots.Slot(0)->State(), UnitState::Busy);
        ItemUnitSpawnTessarks* ship = track->Unit(slots.Slot(0));
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(spawns->info->GetText(), "1/2");

        auto* gold = profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold");
        const double before = gold->Value();
        const double sent = slots.Slot(0)->LastEarnedTS();
        const double earning = slots.Slot(0)->DataUnit()->CurrentEarning();
        step(60 * 40);
        EXPECT_GT(slots.Slot(0)->LastEarnedTS(), sent) << "it reached the earning waypoint";
        EXPECT_NEAR(gold->Value() - before, (slots.Slot(0)->LastEarnedTS() - sent) * earning, 1e-6 * gold->Value());
        for (const auto& entry : log.Entries())
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
        profile->OnApplicationQuit();
    }
    Engine::UI::Input::Headless().Reset();
    Engine::Assets::SetRoot(previousAssets);
}

} // namespace
