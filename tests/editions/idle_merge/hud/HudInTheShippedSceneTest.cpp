// The board's HUD in the shipped start scene: the base page brings it with the board, it shows a
// new player's gold and income, the random bonuses stay hidden, and the quick buy puts a ship on
// the board through the in-game shop, without an error line.

#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ShippedComponents.h"
#include "editions/idle_merge/hud/ButtonFastBuyUnitTessarks.h"
#include "editions/idle_merge/hud/FeatureChecker.h"
#include "editions/idle_merge/hud/PanelGold.h"
#include "editions/idle_merge/hud/TimeBonusChecker.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/tutorial/PanelTutorial.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitState.h"
#include "core/ExtensionMethodsText.h"
#include "core/ExtensionsBase.h"
#include "core/ObjectUtilities.h"
#include "data/reference/ReferenceTutorialStep.h"
#include "core/IUI.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/StaticType.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Qorv;

constexpr double FrameTime = 1.0 / 60.0;

template <class T>
T* FindInWorld(Engine::World& world) {
    for (Engine::SceneObject* root : world.Roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

TEST(HudInTheShippedScene, TheBasePageBringsTheHudAndItsQuickBuyLandsAShip) {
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
        Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
        auto* profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) world.Step(FrameTime);
        ASSERT_TRUE(profile->IsLoaded());
        profile->GetDatas<DataTutorials>(ReferenceType::Tutorials)->GetItem<DataTutorial>("tutorials.main")->SetIsCompleted(true);
        auto* gold = profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold");
        ASSERT_NE(gold, nullptr);
        gold->Set(100000.0);

        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Base));
        world.Step(FrameTime);
        world.Step(FrameTime);
        PanelGold* counter = FindInWorld<PanelGold>(world);
        ASSERT_NE(counter, nullptr) << "the base part holds the HUD";
        EXPECT_EQ(counter->value->GetText(), ExtensionMethods::ToFormatNumber(100000.0));
        EXPECT_EQ(counter->delta->GetText(), "0/" + ExtensionMethods::Translate("label_sec"));
        EXPECT_EQ(FindInWorld<TimeBonusChecker>(world)->Effect() != nullptr, true) << "the boost effect is made";
        FeatureChecker* gate = FindInWorld<FeatureChecker>(world);
        ASSERT_NE(gate, nullptr);
        EXPECT_FALSE(gate->gameObjectActivate->ActiveSelf()) << "a new player has no random bonuses yet";

        // Every tutorial step that points at a screen object finds it under the UI root; a step
        // that sends a ship to the track finds the track's drop point.
        auto* tutorial = profile->GetDatas<DataTutorials>(ReferenceType::Tutorials)->GetItem<DataTutorial>("tutorials.main");
        auto* ui = ExtensionsBase::Instance<IUI>(StaticType::UI);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->Root(), nullptr);
        for (const auto& record : tutorial->Reference()->Steps().Items()) {
            const auto* step = dynamic_cast<const ReferenceTutorialStep*>(record.get());
            if (step && step->PutIntoWay()) {
                EXPECT_NE(ExtensionMethods::FindRecursively(ui->Root(), PanelTutorial::TutorialArrowName), nullptr)
                    << step->Id();
            }
            if (!step || step->Item().empty()) continue;
            EXPECT_NE(ui->Root()->Find(step->Item()), nullptr) << step->Id() << " names " << step->Item();
        }

        ButtonFastBuyUnitTessarks* quickBuy = FindInWorld<ButtonFastBuyUnitTessarks>(world);
        ASSERT_NE(quickBuy, nullptr);
        ASSERT_TRUE(quickBuy->button->IsInteractable());
        const glm::vec2 at = Engine::UI::RectTransform::Of(quickBuy->Owner())->ScreenRect().Center();
        auto& pointer = Engine::UI::Input::Headless();
        pointer.Down(at);
        world.Step(FrameTime);
        pointer.Up(at);
        for (int i = 0; i < 30; ++i) world.Step(FrameTime);

        DataSlots& board = profile->Slots();
        size_t openShips = 0;
        for (size_t i = 0; i < board.Items().size(); ++i)
            if (board.Slot(i)->UnitId() == "units.ship001" && board.Slot(i)->State() == UnitState::Normal) ++openShips;
        EXPECT_EQ(openShips, 1u) << "a quick buy lands as an open ship";
        EXPECT_LT(gold->Value(), 100000.0);
        for (int i = 0; i < 30; ++i) world.Step(FrameTime);
        EXPECT_EQ(counter->value->GetText(), ExtensionMethods::ToFormatNumber(gold->Value()));

        for (const auto& entry : log.Entries())
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
        profile->OnApplicationQuit();
    }
    Engine::UI::Input::Headless().Reset();
    Engine::Assets::SetRoot(previousAssets);
}

} // namespace
