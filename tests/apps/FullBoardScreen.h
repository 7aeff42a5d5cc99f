#pragma once

// The shipped game's busiest board screen, for the painting test and the painting benchmark: once
// the start scene's profile has loaded, the player is past the consent and the tutorial, the board
// has every slot and lane the designer data allows, a ship stands in every slot (levels 1 to 10 in
// turn) and one sails every lane; the base page shows it.

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/player/DataTutorial.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/World.h"

#include <string>

namespace QorvAppTest {

/// Steps the world until the shipped profile has loaded (at most two seconds of frames); false when
/// it did not.
template <class StepFrame>
bool WaitForProfile(StepFrame step) {
    for (int i = 0; i < 120; ++i) {
        auto* profile = Qorv::ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)
                            ? Qorv::ExtensionsBase::Instance<Qorv::ProfileTessarks>(Qorv::StaticType::ProfileCommon)
                            : nullptr;
        if (profile && profile->IsLoaded()) return true;
        step();
    }
    return false;
}

/// The full board with every lane sailing, on the base page. The number of sailing ships.
inline int64_t ShowFullBoard() {
    auto* profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileTessarks>(Qorv::StaticType::ProfileCommon);
    if (!profile) return 0;
    if (auto* tutorial = profile->Tutorials().GetItem<Qorv::DataTutorial>("tutorials.main")) tutorial->SetIsCompleted(true);
    Qorv::DataSlots& board = profile->Slots();
    board.IncrementSlots(1000);
    board.IncrementSpawns(1000);
    for (size_t i = 0; i < board.Items().size(); ++i) {
        Qorv::DataSlot& slot = *board.Slot(i);
        slot.SetUnit("units.ship" + std::string(i % 10 == 9 ? "010" : "00" + std::to_string(i % 10 + 1)),
                     Qorv::UnitAction::Bought);
        slot.SetState(static_cast<int64_t>(i) < board.Spawns() ? Qorv::UnitState::Busy : Qorv::UnitState::Normal);
    }
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                   Qorv::MessageParameters(Qorv::Page::Base));
    return board.Spawns();
}

} // namespace QorvAppTest
