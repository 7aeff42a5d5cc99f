// A scripted session of the kids' scene (--scene Wumpe), played through the canvas with the
// headless pointer only: the first location from the map, then every level in the level order
// through the next-level button: the sorting levels by drags (the first drop of each on a space of
// another kind), the colouring level by taps (the first on a part of another colour), the memory
// level by taps (an empty cell first) and the puzzle by drags. Each win is celebrated by the victory panel
// with its balloons. Then back to the map, through the parents' gate (one wrong answer first) into
// the settings, where the sound is switched off. The progress and the switch are saved and read
// back.

#include "tests/apps/KidsLevelPlays.h"
#include "tests/apps/KidsRun.h"
#include "tests/apps/SessionDriver.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/ItemLocationIcon.h"
#include "editions/kids/NavigationMenu.h"
#include "editions/kids/ProfileZivida.h"
#include "editions/kids/colour/ItemSelectable.h"
#include "editions/kids/colour/ItemClickable.h"
#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/settings/PanelParentsControl.h"
#include "editions/kids/settings/WindowSettings.h"
#include "editions/kids/victory/ItemBalloon.h"
#include "editions/kids/victory/PanelVictory.h"
#include "engine/Settings.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "editions/kids/drag/IInteractableElem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Qorv::ItemTypes;
using Qorv::ZIVIDA::LevelType;
using QorvSessionTest::SessionDriver;

using KidsSession = KidsLevelPlays::KidsRun;

Qorv::ZIVIDA::GameManagerWumpe* Manager() { return Qorv::ZIVIDA::GameManagerWumpe::Find(); }

Engine::SceneObject* Panel() {
    auto* component = dynamic_cast<Engine::Component*>(Manager()->CurrentLevel());
    return component ? component->Owner() : nullptr;
}

Qorv::ZIVIDA::LevelItemContainer* Container() {
    Engine::SceneObject* panel = Panel();
    return panel ? panel->GetComponentInChildren<Qorv::ZIVIDA::LevelItemContainer>() : nullptr;
}

// Plays the running sorting level by drags; the first drop goes to a space of another kind.
void PlaySorting(KidsSession& s, LevelType type, Qorv::ZIVIDA::DataLocation& location) {
    bool wrongDone = false;
    for (int i = 0; i < 60 && !location.IsComplete(type); ++i) {
        auto* container = Container();
        ASSERT_NE(container, nullptr);
        Qorv::UI::ItemDraggable* item = nullptr;
        for (auto* elem : container->Items())
            if (auto* d = dynamic_cast<Qorv::UI::ItemDraggable*>(elem); d && d->Active()) {
                item = d;
                break;
            }
        if (!item) {
            s.Wait(0.25);
            continue;
        }
        Qorv::UI::ItemDroppableSpace* target = nullptr;
        for (auto* space : Panel()->GetComponentsInChildren<Qorv::UI::ItemDroppableSpace>())
            if ((space->ObjectType() == item->ObjectType()) == wrongDone) target = space;
        ASSERT_NE(target, nullptr);
        // A composite item is taken by one of its parts (its own picture is off).
        Engine::SceneObject* handle = item->Owner();
        for (auto& part : item->parts)
            if (part.Transform() && part.Transform()->ActiveSelf()) handle = part.Transform();
        s.Drag(handle, target->Owner());
        // A wrong drop shakes and returns in a second; a right one flies and the column refills.
        s.Wait(wrongDone ? 0.5 : 1.2);
        wrongDone = true;
    }
    s.Wait(2.0);
}

// Plays the colouring level by taps: the first colour on a part of another kind first.
void PlayColouring(KidsSession& s, Qorv::ZIVIDA::DataLocation& location) {
    bool wrongDone = false;
    for (int i = 0; i < 30 && !location.IsComplete(LevelType::Coloring); ++i) {
        auto* container = Container();
        ASSERT_NE(container, nullptr);
        std::vector<Qorv::ZIVIDA::IInteractableElem*> shown = container->Items();
        if (shown.empty()) {
            s.Wait(0.5);
            continue;
        }
        auto* colour = dynamic_cast<Qorv::UI::ItemSelectable*>(shown.front());
        ASSERT_TRUE(s.Tap(colour->Owner()));
        Qorv::UI::ItemClickable* part = nullptr;
        for (auto* p : Panel()->GetComponentsInChildren<Qorv::UI::ItemClickable>())
            if (!p->activated && ((p->Type() == colour->ObjectType()) == wrongDone)) {
                part = p;
                break;
            }
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(s.Tap(part->Owner(), 0.4));
        wrongDone = true;
    }
    s.Wait(2.0);
}

Qorv::ZIVIDA::PanelVictory* Victory() {
    Engine::SceneObject* panel = SessionDriver::At("LevelSelect/Victory");
    return panel ? panel->GetComponent<Qorv::ZIVIDA::PanelVictory>() : nullptr;
}

// The win's celebration: the label and one rising balloon per start, within the pause.
void ExpectCelebration(KidsSession& s) {
    Qorv::ZIVIDA::PanelVictory* panel = Victory();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(s.Until([panel] { return panel->root->ActiveSelf(); }, 1.2));
    ASSERT_EQ(panel->Items().size(), panel->poss.size());
    for (const auto& balloon : panel->Items()) EXPECT_TRUE(balloon->Activated());
}

TEST(KidsDragSession, EveryLevelOfTheFirstLocationIsPlayedToItsVictoryWithTheMistakesCountedThenTheSettingsAreOpened) {
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    Engine::LogCapture log;
    KidsSession s(folder.Path(), clock);
    ASSERT_TRUE(s.Start());
    s.Wait(0.5);
    // The consent, as its window gives it.
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::PrivatePolicyAgreed, {});
    s.Wait(1.0);
    auto* profile = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ProfileZivida>(Qorv::StaticType::ProfileCommon);
    ASSERT_NE(profile, nullptr);
    Qorv::ZIVIDA::DataLocation& forest = *profile->Locations().At(0);

    ASSERT_TRUE(s.Tap(Manager()->LocationIcon("0")->Owner()));
    ASSERT_TRUE(s.Until([] { return Manager()->LevelIcon(LevelType::ColorSorting) != nullptr; }, 3.0));
    s.Wait(0.5);
    ASSERT_TRUE(s.Tap(Manager()->LevelIcon(LevelType::ColorSorting)->Owner()));

    std::map<LevelType, int> mistakes;
    const std::vector<LevelType> order{LevelType::ColorSorting, LevelType::Coloring,      LevelType::Memorize,
                                       LevelType::Puzzle,       LevelType::TypeSorting,   LevelType::ShapeSorting,
                                       LevelType::AmountSorting, LevelType::SizeSorting};
    for (LevelType type : order) {
        SCOPED_TRACE(ToString(type));
        ASSERT_TRUE(s.Until([type] { return Manager()->LevelInProgress() && Manager()->CurrentLevelType() == type; }, 3.0));
        s.Wait(0.6);
        if (type == LevelType::Coloring) PlayColouring(s, forest);
        else if (type == LevelType::Memorize) KidsLevelPlays::PlayMemory(s, forest);
        else if (type == LevelType::Puzzle) KidsLevelPlays::PlayPuzzle(s, forest);
        else PlaySorting(s, type, forest);
        ASSERT_TRUE(forest.IsComplete(type));
        mistakes[type] = Manager()->NumOfMistakes();
        ExpectCelebration(s);
        if (type == LevelType::SizeSorting) break;
        // The navigation's next-level button comes in a second after the victory.
        Engine::SceneObject* next = nullptr;
        ASSERT_TRUE(s.Until([&] {
            next = Manager()->CurrentNavigationMenu() ? Manager()->CurrentNavigationMenu()->buttonNextLevel.Get() : nullptr;
            return next && next->ActiveInHierarchy();
        }, 3.0));
        s.Wait(0.3);
        ASSERT_TRUE(s.Tap(next));
    }
    for (LevelType type : order) {
        if (type == LevelType::Puzzle) continue; // every piece goes straight into its hole
        EXPECT_EQ(mistakes[type], 1) << ToString(type) << ": one wrong drop or tap, one mistake";
    }
    // Back to the map, and into the settings through the gate.
    ASSERT_TRUE(s.Tap(Manager()->CurrentNavigationMenu()->buttonToLocation.Get(), 1.5));
    EXPECT_FALSE(Victory()->root->ActiveSelf()) << "leaving the level resets the celebration";
    Engine::SceneObject* toMap = Manager()->CurrentNavigationMenu()->locationWindow->Find("ButtonMap");
    ASSERT_TRUE(s.Until([toMap] { return toMap->ActiveInHierarchy(); }, 2.0));
    ASSERT_TRUE(s.Tap(toMap, 1.5));
    Engine::SceneObject* parents = SessionDriver::At("Map/ButtonParents");
    ASSERT_TRUE(s.Until([parents] { return parents && parents->ActiveInHierarchy(); }, 3.0));
    s.Wait(0.5);
    ASSERT_TRUE(s.Tap(parents, 0.5));
    auto* gate = SessionDriver::At("ParentsGate")->GetComponent<Qorv::ZIVIDA::PanelParentsControl>();
    ASSERT_TRUE(gate->Shown());
    ASSERT_TRUE(s.Tap(gate->buttons[static_cast<size_t>((gate->RightButton() + 1) % 3)]->Owner(), 0.5));
    ASSERT_TRUE(gate->Shown());
    ASSERT_TRUE(s.Tap(gate->buttons[static_cast<size_t>(gate->RightButton())]->Owner(), 1.5));
    auto* settings = SessionDriver::At("Settings")->GetComponent<Qorv::ZIVIDA::WindowSettings>();
    ASSERT_TRUE(settings->Shown());
    ASSERT_TRUE(s.Tap(SessionDriver::At("Settings/Content/Sound"), 0.5));
    EXPECT_EQ(Engine::Settings::Current().GetInt("soundOn", -1), 0);
    ASSERT_TRUE(s.Tap(SessionDriver::At("Settings/Content/Close"), 0.5));
    EXPECT_FALSE(settings->Shown());

    s.Wait(12.0);
    s.Quit();
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;

    // The won levels are in the saved location record.
    KidsSession again(folder.Path(), clock);
    ASSERT_TRUE(again.Start());
    auto* reloaded = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ProfileZivida>(Qorv::StaticType::ProfileCommon);
    for (LevelType type : order) EXPECT_TRUE(reloaded->Locations().At(0)->IsComplete(type)) << ToString(type);
    EXPECT_FALSE(SessionDriver::At("Settings")->GetComponent<Qorv::ZIVIDA::WindowSettings>()->soundOn);
    again.Quit();
}

} // namespace
