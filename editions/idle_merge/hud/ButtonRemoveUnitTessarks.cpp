/*
 * Takes a unit off the board when its tile is dropped here. The pointer event only names this
 * object to the drag-and-drop controller as the target; the dragged object arrives through
 * OnDropObject, which checks it and clears the slot record.
 */
#include "editions/idle_merge/hud/ButtonRemoveUnitTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/board/BoardEffects.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/SceneObject.h"
#include "ui/UISound.h"
#include "ui/dragdrop/IDragAndDropController.h"
#include "ui/dragdrop/IDraggableObject.h"

#include <string>

namespace Qorv {

void ButtonRemoveUnitTessarks::OnDrop() {
    if (!ExtensionsBase::Exists(StaticType::DragAndDropController)) return;
    if (auto* controller = ExtensionsBase::Instance<UI::IDragAndDropController>(StaticType::DragAndDropController))
        controller->DropObject(this);
}

void ButtonRemoveUnitTessarks::OnDrop(Engine::UI::PointerEventData&) { OnDrop(); }

void ButtonRemoveUnitTessarks::OnDropObject(UI::IDraggableObject* dragged) {
    if (!dragged || dragged->Type() != UI::DraggableObjectType::Unit) return;
    // If the cast fails, slot stays null and the test below stops at its first condition, before
    // tile is used.
    auto* tile = dynamic_cast<ItemUnitTessarks*>(dragged);
    Qorv::DataSlot* slot = tile ? tile->DataSlot() : nullptr;
    // The slot must still hold the ship that was picked up, standing on the board.
    if (!slot || tile->IsMerging() || tile->UnitId().empty() || slot->UnitId() != tile->UnitId() ||
        slot->State() != UnitState::Normal)
        return;
    const Engine::Ref<ButtonRemoveUnitTessarks> self(this);
    slot->SetUnit(std::string(), UnitAction::Removed);
    // The slot's change can set off other code that destroys this button, so the reference is
    // tested before any member is read.
    if (!self) return;
    UI::PlaySound(soundRemoveUnit);
    BoardEffects::Play(effectRemoveUnit, Owner()->Position());
}

} // namespace Qorv
