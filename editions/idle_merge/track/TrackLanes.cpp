/*
 * Holds the counting and drop rules shared by the track panel, its lanes and the indicators, so
 * they agree on how many ships may sail. It keeps no state: everything is read from the board on
 * each call.
 */
#include "editions/idle_merge/track/TrackLanes.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "engine/SceneObject.h"
#include "ui/dragdrop/DraggableObjectType.h"
#include "ui/dragdrop/IDragAndDropController.h"

#include <algorithm>

namespace Qorv::TrackLanes {

int64_t Count(DataSlots& board) {
    const ReferenceSlots* designer = board.Reference();
    const int64_t limit = designer ? designer->MaxSpawns() : DefaultMaxSpawns;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a limit of 10, 12 lanes on the board count as 10.
    return std::clamp<int64_t>(board.Spawns(), 0, std::max<int64_t>(limit, 0));
}

int64_t Sailing(const DataSlots& board) {
    int64_t sailing = 0;
    for (const auto& item : board.Items()) {
        const auto& slot = static_cast<const DataSlot&>(*item);
        if (!slot.UnitId().empty() && slot.State() == UnitState::Busy) ++sailing;
    }
    return sailing;
}

// The board's own answer is not enough, as Count may be lower than the board's lane number.
bool HasFreeLane(DataSlots& board) { return board.HasFreeWay() && Sailing(board) < Count(board); }

ItemUnitTessarks* SailableTile(UI::IDraggableObject* dragged) {
    if (!dragged || dragged->Type() != UI::DraggableObjectType::Unit) return nullptr;
    auto* tile = dynamic_cast<ItemUnitTessarks*>(dragged);
    return tile && tile->StandingSlot() ? tile : nullptr;
}

bool SendByDrop(DataSlots* board, UI::IDraggableObject* dragged) {
    ItemUnitTessarks* tile = SailableTile(dragged);
    // All tests come before PutIntoWay, so a refused drop leaves the tile untouched.
    if (!tile || !board || !HasFreeLane(*board)) return false;
    tile->PutIntoWay();
    return true;
}

// Callers pass the same object twice, once as component for its owner and once as the target
// handed to the service.
void DeliverDrop(const Engine::Component& target, UI::IDroppableObject& droppable) {
    if (target.Owner()->IsDestroying() || !ExtensionsBase::Exists(StaticType::DragAndDropController)) return;
    if (auto* controller = ExtensionsBase::Instance<UI::IDragAndDropController>(StaticType::DragAndDropController))
        controller->DropObject(&droppable);
}

} // namespace Qorv::TrackLanes
