#pragma once

// How the kids' sessions play the memory and puzzle levels through the headless pointer. A
// session type gives Wait(seconds), Until(done, seconds), Tap(object[, settle]) and Drag(from, to).

#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/LevelType.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/levels/ItemLevelMemorize.h"
#include "editions/kids/levels/HiddenItem.h"
#include "editions/kids/levels/ItemLevelPuzzle.h"
#include "editions/kids/levels/PuzzleSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace KidsLevelPlays {

/// The running level as a panel of type T, or nullptr.
template <class T>
T* Running() {
    auto* manager = Qorv::ZIVIDA::GameManagerWumpe::Find();
    return manager && manager->LevelInProgress() ? dynamic_cast<T*>(manager->CurrentLevel()) : nullptr;
}

/// The memory level: three seconds to look, the covers fall; an empty cell first (a mistake),
/// then every treasure.
template <class Session>
void PlayMemory(Session& run, Qorv::ZIVIDA::DataLocation& location) {
    Qorv::ZIVIDA::ItemLevelMemorize* panel = nullptr;
    ASSERT_TRUE(run.Until([&] { return (panel = Running<Qorv::ZIVIDA::ItemLevelMemorize>()) != nullptr; }, 3.0));
    run.Wait(6.0);
    std::vector<Qorv::UI::HiddenItem*> empties, treasures;
    for (const auto& cell : panel->Items()) {
        if (cell->empty) empties.push_back(cell.Get());
        else treasures.push_back(cell.Get());
    }
    ASSERT_FALSE(empties.empty());
    ASSERT_TRUE(run.Tap(empties.front()->Owner()));
    for (auto* cell : treasures) ASSERT_TRUE(run.Tap(cell->Owner(), 0.1));
    ASSERT_TRUE(run.Until([&] { return location.IsComplete(Qorv::ZIVIDA::LevelType::Memorize); }, 2.0));
    EXPECT_EQ(Qorv::ZIVIDA::GameManagerWumpe::Find()->NumOfMistakes(), 1);
}

/// The puzzle level: every piece of both pictures dragged into the hole of its kind.
template <class Session>
void PlayPuzzle(Session& run, Qorv::ZIVIDA::DataLocation& location) {
    Qorv::ZIVIDA::ItemLevelPuzzle* panel = nullptr;
    ASSERT_TRUE(run.Until([&] { return (panel = Running<Qorv::ZIVIDA::ItemLevelPuzzle>()) != nullptr; }, 3.0));
    for (int picture = 0; picture < 2; ++picture) {
        run.Wait(0.8);
        Qorv::UI::PuzzleSet* set = panel->CurrentPuzzleSet();
        ASSERT_NE(set, nullptr);
        for (const auto& piece : set->draggableObjects) {
            Qorv::UI::ItemDroppableSpace* hole = nullptr;
            for (const auto& space : set->droppableObjects)
                if (space->ObjectType() == piece->ObjectType()) hole = space.Get();
            ASSERT_NE(hole, nullptr);
            run.Drag(piece->Owner(), hole->Owner());
            run.Wait(0.8);
        }
        // The finished look, the slide and the next picture: 4 s.
        if (picture == 0) {
            ASSERT_TRUE(run.Until([&] { return panel->CurrentPuzzleSet() != set; }, 5.0));
        }
    }
    ASSERT_TRUE(run.Until([&] { return location.IsComplete(Qorv::ZIVIDA::LevelType::Puzzle); }, 1.0));
}

} // namespace KidsLevelPlays
