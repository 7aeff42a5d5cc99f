// The board screen in the shipped start scene: the base page brings it with its UI part, and it
// draws a new player's board from the shipped designer data, with boxes and a merge through the
// pointer, without an error line.

#include "data/player/DataResource.h"
#include "data/player/DataCollection.h"
#include "core/ReferenceType.h"
#include "core/CurrentTime.h"
#include "editions/idle_merge/ShippedComponents.h"
#include "content/ContentComponents.h"
#include "core/CoreComponents.h"
#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/StaticType.h"
#include "data/player/DataTutorial.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/TessarksComponents.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SelectableComponents.h"
#include "flow/FlowComponents.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Qorv;

constexpr double FrameTime = 1.0 / 60.0;

TEST(BoardInTheShippedScene, TheBasePageBringsTheBoardOfANewPlayer) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    const std::filesystem::path previousAssets = Engine::Assets::Root();
    Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
    Engine::UI::Screen::Headless().Reset();
    Engine::UI::Input::Headless().Reset();
    // As the program registers them.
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

        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Base));
        world.Step(FrameTime);
        world.Step(FrameTime);
        PanelSlots* panel = nullptr;
        for (Engine::SceneObject* root : world.Roots())
            if (!panel) panel = root->GetComponentInChildren<PanelSlots>();
        ASSERT_NE(panel, nullptr) << "the base part holds the board";
        DataSlots& board = profile->Slots();
        ASSERT_EQ(panel->Slots().size(), board.Items().size());

        // Two boxes of the first ship land, open, and merge under the pointer.
        board.Slot(0)->SetUnit("units.ship001", UnitAction::Generated);
        board.Slot(1)->SetUnit("units.ship001", UnitAction::Generated);
        for (int i = 0; i < 60 * 7; ++i) world.Step(FrameTime);
        ASSERT_EQ(board.Slot(0)->State(), UnitState::Normal);
        ASSERT_EQ(board.Slot(1)->State(), UnitState::Normal);
        auto centre = [&](size_t position) {
            return Engine::UI::RectTransform::Of(panel->Dictionary().at(board.Slot(position))->Owner())->ScreenRect().Center();
        };
        const glm::vec2 from = centre(0);
        const glm::vec2 to = centre(1);
        auto& pointer = Engine::UI::Input::Headless();
        pointer.Down(from);
        world.Step(FrameTime);
        pointer.Move(from + glm::vec2(30.0f, 30.0f));
        world.Step(FrameTime);
        pointer.Move(to);
        world.Step(FrameTime);
        pointer.Up(to);
        for (int i = 0; i < 30; ++i) world.Step(FrameTime);
        EXPECT_EQ(board.Slot(0)->UnitId(), "");
        EXPECT_EQ(board.Slot(1)->UnitId(), "units.ship002");
        ItemUnitTessarks* merged = panel->Dictionary().at(board.Slot(1))->Unit();
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(merged->CurrentLevel(), 2);
        for (const auto& entry : log.Entries())
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
        profile->OnApplicationQuit();
    }
    Engine::UI::Input::Headless().Reset();
    Engine::Assets::SetRoot(previousAssets);
}

} // namespace
