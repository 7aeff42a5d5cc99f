// A scripted session of the kids' scene (--scene Wumpe) through the canvas with the headless
// pointer only: the forest's memory level (an empty cell first, then every treasure), its puzzle
// (every piece of every picture into its hole), its drag bonus (a wrong drop first), and then the
// sea's maze (the walker dragged along its path, the key tapped). The levels the drag session
// plays are marked won beforehand, so the bonuses open. The progress is saved and read back.

#include "tests/apps/KidsLevelPlays.h"
#include "tests/apps/KidsRun.h"
#include "tests/apps/SessionDriver.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/ItemLocationIcon.h"
#include "editions/kids/NavigationMenu.h"
#include "editions/kids/ProfileZivida.h"
#include "editions/kids/levels/ItemLevelBonus.h"
#include "editions/kids/levels/ItemSplineWalker.h"
#include "editions/kids/levels/ItemLevelMemorize.h"
#include "editions/kids/levels/ItemLevelPuzzle.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Qorv::ZIVIDA::LevelType;
using QorvSessionTest::SessionDriver;

using WumpeRun = KidsLevelPlays::KidsRun;

Qorv::ZIVIDA::GameManagerWumpe* Manager() { return Qorv::ZIVIDA::GameManagerWumpe::Find(); }

template <class T>
T* Running() {
    return Manager() && Manager()->LevelInProgress() ? dynamic_cast<T*>(Manager()->CurrentLevel()) : nullptr;
}

// A navigation button of the level view once it shows and has settled (read again after the
// wait: the menu is made anew with each screen).
Engine::SceneObject* Shown(WumpeRun& run, Engine::Ref<Engine::SceneObject> Qorv::ZIVIDA::NavigationMenu::*button) {
    auto current = [button]() -> Engine::SceneObject* {
        auto* menu = Manager()->CurrentNavigationMenu();
        Engine::SceneObject* found = menu ? (menu->*button).Get() : nullptr;
        return found && found->ActiveInHierarchy() ? found : nullptr;
    };
    if (!run.Until([&] { return current() != nullptr; }, 4.0)) return nullptr;
    run.Wait(0.3);
    return current();
}

using KidsLevelPlays::PlayMemory;
using KidsLevelPlays::PlayPuzzle;

void PlayDragBonus(WumpeRun& run, Qorv::ZIVIDA::DataLocation& forest) {
    Qorv::ZIVIDA::ItemLevelBonus* panel = nullptr;
    ASSERT_TRUE(run.Until([&] { return (panel = Running<Qorv::ZIVIDA::ItemLevelBonus>()) != nullptr; }, 3.0));
    run.Wait(0.6);
    const int mistakes = Manager()->NumOfMistakes();
    bool wrongDone = false;
    for (const auto& ref : panel->Items()) {
        Qorv::UI::ItemDraggable* item = ref.Get();
        ASSERT_NE(item, nullptr);
        for (int attempt = 0; attempt < 2; ++attempt) {
            Qorv::UI::ItemDroppableSpace* target = nullptr;
            for (const auto& space : panel->droppableObjects)
                if ((space->ObjectType() == item->ObjectType()) == wrongDone) target = space.Get();
            run.Drag(item->Owner(), target->Owner());
            run.Wait(1.2);
            if (wrongDone) break;
            wrongDone = true;
        }
    }
    ASSERT_TRUE(run.Until([&] { return forest.IsComplete(LevelType::Bonus); }, 2.0));
    EXPECT_EQ(Manager()->NumOfMistakes(), mistakes + 1);
}

void PlayMaze(WumpeRun& run, Qorv::ZIVIDA::DataLocation& sea) {
    ASSERT_TRUE(run.Until([] { return Running<Qorv::ZIVIDA::ItemLevelBonus>() != nullptr; }, 3.0));
    run.Wait(0.6);
    auto* panel = dynamic_cast<Engine::Component*>(Manager()->CurrentLevel())->Owner();
    auto* walker = panel->GetComponentInChildren<Qorv::UI::ItemSplineWalker>();
    ASSERT_NE(walker, nullptr) << "the sea's bonus is the maze";
    auto* frame = Engine::UI::RectTransform::Of(walker->Owner()->Parent());
    auto& pointer = Engine::UI::Input::Headless();
    pointer.Down(SessionDriver::Centre(walker->Owner()));
    run.Step();
    EXPECT_TRUE(walker->drag);
    // The pointer leads the walker along its path, as a finger does.
    for (int i = 0; i < 600 && walker->Progress() < 1.0f; ++i) {
        const float p = walker->Progress();
        const glm::vec2 way = walker->LocalPathPoint(p + 0.05f) - walker->LocalPathPoint(p - 0.05f);
        const glm::vec2 ahead = walker->LocalPathPoint(p) + 60.0f * glm::normalize(way);
        pointer.Move(glm::vec2(frame->ScreenMatrix() * glm::vec4(ahead, 0.0f, 1.0f)));
        run.Step();
    }
    pointer.Up(pointer.PointerPosition());
    run.Step();
    ASSERT_GE(walker->Progress(), 1.0f);
    auto* key = walker->Key();
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(run.Until([&] { return key->Owner()->ActiveInHierarchy(); }, 1.0));
    // The key appears, is tapped, turns in the lock; then the chest opens and the smile shows.
    ASSERT_TRUE(run.Until([&] { return key->animationAppearComlpeted; }, 1.0));
    ASSERT_TRUE(run.Tap(key->Owner()));
    ASSERT_TRUE(run.Until([&] { return key->smile->ActiveSelf(); }, 1.0));
    EXPECT_FALSE(sea.IsComplete(LevelType::Bonus)) << "a second after the chest opens";
    ASSERT_TRUE(run.Until([&] { return sea.IsComplete(LevelType::Bonus); }, 1.5));
}

TEST(KidsPuzzleSession, TheMemoryPuzzleAndBonusLevelsAndTheMazeAreWonThroughThePointer) {
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    Engine::LogCapture log;
    WumpeRun run(folder.Path(), clock, SessionDriver::RandomSeed + 28);
    ASSERT_TRUE(run.Start());
    run.Wait(0.5);
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::PrivatePolicyAgreed, {});
    run.Wait(1.0);
    auto* profile = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ProfileZivida>(Qorv::StaticType::ProfileCommon);
    ASSERT_NE(profile, nullptr);
    Qorv::ZIVIDA::DataLocation& forest = *profile->Locations().At(0);
    Qorv::ZIVIDA::DataLocation& sea = *profile->Locations().At(1);
    const std::vector<LevelType> dragLevels{LevelType::ColorSorting, LevelType::Coloring,      LevelType::TypeSorting,
                                            LevelType::ShapeSorting, LevelType::AmountSorting, LevelType::SizeSorting};
    for (LevelType type : dragLevels) forest.OnLevelVictory(type);

    ASSERT_TRUE(run.Tap(Manager()->LocationIcon("0")->Owner()));
    ASSERT_TRUE(run.Until([] { return Manager()->LevelIcon(LevelType::Memorize) != nullptr; }, 3.0));
    run.Wait(0.5);
    ASSERT_TRUE(run.Tap(Manager()->LevelIcon(LevelType::Memorize)->Owner()));
    PlayMemory(run, forest);
    ASSERT_TRUE(run.Tap(Shown(run, &Qorv::ZIVIDA::NavigationMenu::buttonNextLevel)));
    PlayPuzzle(run, forest);
    // The puzzle's win opened the bonus: the way back to the location, then the bonus's icon.
    ASSERT_TRUE(run.Tap(Shown(run, &Qorv::ZIVIDA::NavigationMenu::buttonToLocation)));
    ASSERT_TRUE(run.Until([] { return Manager()->LevelIcon(LevelType::Bonus) != nullptr; }, 3.0));
    run.Wait(1.0);
    ASSERT_TRUE(run.Tap(Manager()->LevelIcon(LevelType::Bonus)->Owner()));
    PlayDragBonus(run, forest);

    for (LevelType type : dragLevels) sea.OnLevelVictory(type);
    sea.OnLevelVictory(LevelType::Memorize);
    sea.OnLevelVictory(LevelType::Puzzle);
    // Into the sea's level select, as its map icon does once the curtain has closed.
    run.Wait(2.0);
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                   Qorv::MessageParameters(Qorv::Page::GameMode, &sea));
    ASSERT_TRUE(run.Until([&] { return Manager()->CurrentLocationData() == &sea && Manager()->LevelIcon(LevelType::Bonus); }, 3.0));
    run.Wait(1.0);
    ASSERT_TRUE(run.Tap(Manager()->LevelIcon(LevelType::Bonus)->Owner()));
    PlayMaze(run, sea);
    run.Wait(3.0);
    run.Quit();
    for (const Engine::LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;

    WumpeRun again(folder.Path(), clock, SessionDriver::RandomSeed + 28);
    ASSERT_TRUE(again.Start());
    auto* reloaded = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ProfileZivida>(Qorv::StaticType::ProfileCommon);
    for (LevelType type : {LevelType::Memorize, LevelType::Puzzle, LevelType::Bonus})
        EXPECT_TRUE(reloaded->Locations().At(0)->IsComplete(type)) << ToString(type);
    EXPECT_TRUE(reloaded->Locations().At(1)->IsComplete(LevelType::Bonus));
    again.Quit();
}

} // namespace
