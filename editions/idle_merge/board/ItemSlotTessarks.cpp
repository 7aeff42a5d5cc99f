/*
 * Keeps one board cell in step with its slot and takes ships dropped on it. Bind connects to the
 * slot's change signal, and a change leads to OnChangeItem, which keeps, redraws or replaces the
 * ship tile. A drop goes from OnDrop to the drag-and-drop service and arrives in OnDropObject,
 * which changes only the slots; the drawing follows from their signals. Slot and tile are held by
 * Ref because either can go while the cell lives.
 */
#include "editions/idle_merge/board/ItemSlotTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "data/player/DataTutorial.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/UISound.h"
#include "ui/dragdrop/IDragAndDropController.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv {

void ItemSlotTessarks::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    if (Engine::UI::LayoutElement* element = layoutElement.Get()) {
        // The index counts the values of the asked type, not positions in the message: int 0 is
        // the width and int 1 the height, although the slot comes before both.
        element->SetPreferredWidth(static_cast<float>(Get<int>(parameters, 0)));
        element->SetPreferredHeight(static_cast<float>(Get<int>(parameters, 1)));
    }
    Qorv::DataSlot* slot = Get<Qorv::DataSlot*>(parameters, 0);
    if (!slot) {
        Engine::Log::Error("[ItemSlotTessarks] " + Name() + ": no DataSlot to show", this);
        return;
    }
    Bind(slot);
    if (Engine::SceneObject* frame = normalSlot.Get()) frame->SetActive(true);
    if (Engine::SceneObject* frame = addSlot.Get()) frame->SetActive(false);
    OnChangeItem();
    Owner()->SetName("Slot[" + slot->Id() + "]");
}

void ItemSlotTessarks::SetDataSlot(Qorv::DataSlot* slot) {
    Bind(slot);
    OnChangeItem();
}

// A tile marked for destruction can still be reached through the Ref, so it is treated as absent
// here. Otherwise OnChangeItem could redraw a dying tile instead of making a new one.
ItemUnitTessarks* ItemSlotTessarks::Unit() const {
    ItemUnitTessarks* tile = unit.Get();
    return tile && !tile->Owner()->IsDestroying() ? tile : nullptr;
}

void ItemSlotTessarks::Bind(Qorv::DataSlot* slot) {
    // Binding the same slot again keeps the live connection; a slot whose connection was lost is
    // connected anew.
    if (slot == dataSlot.Get() && slotChanges.Connected()) return;
    Unbind();
    dataSlot.Reset(slot);
    if (!slot) return;
    const Engine::Ref<ItemSlotTessarks> self(this);
    slotChanges = slot->OnChangedItem.Connect([self] {
        if (ItemSlotTessarks* cell = self.Get()) cell->OnChangeItem();
    });
}

void ItemSlotTessarks::Unbind() {
    slotChanges.Disconnect();
    dataSlot.Reset();
}

void ItemSlotTessarks::OnChangeItem() {
    Qorv::DataSlot* slot = dataSlot.Get();
    if (!slot || Owner()->IsDestroying()) return;
    ItemUnitTessarks* tile = Unit();
    // A tile showing a merge stays until it is shown; it asks for this drawing then.
    if (tile && tile->IsMerging()) return;
    // Compares the kind the tile was drawn for with the kind now in the slot. Going from
    // "units.ship003" to "units.ship004" destroys the tile and makes another; going to an empty id
    // only destroys it; an equal id, such as after a state change, just redraws.
    if (!tile || tile->UnitId() != slot->UnitId()) {
        if (tile) tile->DestroySelf();
        unit.Reset();
        if (!slot->UnitId().empty()) CreateUnit(*slot);
    } else {
        tile->UpdateInfo();
    }
    // The tile's own alpha multiplies with this one.
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
        // The empty id is tested too, so a vacant cell is drawn at full alpha whatever state its
        // slot still has.
        const bool sailing = !slot->UnitId().empty() && slot->State() == UnitState::Busy;
        group->SetAlpha(sailing ? ItemUnitTessarks::BusyAlpha : 1.0f);
    }
}

void ItemSlotTessarks::CreateUnit(Qorv::DataSlot& slot) {
    UI::ItemsFactory* factory = UI::ItemsFactory::Instance();
    Engine::SceneObject* parent = unitRoot ? unitRoot.Get() : Owner();
    // The slot travels as the only parameter, and the tile's Initialize reads it from there.
    UI::IUIItem* made = factory ? factory->Create(unitTemplate, parent, MessageParameters(&slot)) : nullptr;
    if (!made) return; // reported by the factory
    auto* tile = dynamic_cast<ItemUnitTessarks*>(made);
    if (!tile) {
        Engine::Log::Error("[ItemSlotTessarks] " + Name() + ": the template '" + unitTemplate +
                               "' makes no ItemUnitTessarks; it is destroyed",
                           this);
        // The factory has already put the object under the parent, so an unusable one must be
        // removed or it would stay in the cell.
        if (auto* component = dynamic_cast<Engine::Component*>(made)) GetWorld()->Destroy(component->Owner());
        return;
    }
    unit.Reset(tile);
}

void ItemSlotTessarks::DestroySelf() {
    // The tile goes first because its highlighter is a child object: once the cell's destruction
    // has reached it, ReturnToPool would refuse it and the pool would lose the effect.
    if (ItemUnitTessarks* tile = Unit()) tile->DestroySelf();
    GetWorld()->Destroy(Owner());
}

int ItemSlotTessarks::ID() const {
    Engine::Log::Error("[ItemSlotTessarks] " + Name() + ": ID is not implemented", this);
    return 0;
}

void ItemSlotTessarks::SetID(int) { Engine::Log::Error("[ItemSlotTessarks] " + Name() + ": ID is not implemented", this); }

void ItemSlotTessarks::OnDrop() {
    if (Owner()->IsDestroying() || !ExtensionsBase::Exists(StaticType::DragAndDropController)) return;
    if (auto* controller = ExtensionsBase::Instance<UI::IDragAndDropController>(StaticType::DragAndDropController))
        controller->DropObject(this);
}

void ItemSlotTessarks::OnDrop(Engine::UI::PointerEventData&) { OnDrop(); }

void ItemSlotTessarks::OnDropObject(UI::IDraggableObject* dragged) {
    Qorv::DataSlot* slot = dataSlot.Get();
    // Takes ships for an empty slot only. On an occupied cell, swapping and merging are the tile's
    // work, in its own OnDropObject.
    if (!slot || !slot->UnitId().empty() || !dragged || dragged->Type() != UI::DraggableObjectType::Unit) return;
    Qorv::DataTutorial* tutorial = DataTutorial();
    // Until the main tutorial is completed ships only move where it leads them.
    if (tutorial && !tutorial->IsCompleted()) return;
    // The service hands over an interface; the cast leads to the tile and so to the slot the ship
    // comes from.
    auto* source = dynamic_cast<ItemUnitTessarks*>(dragged);
    Qorv::DataSlot* from = source ? source->DataSlot() : nullptr;
    // Only a ship standing on the board moves: a merge being shown or a sailing ship stays.
    if (!from || source->IsMerging() || from->UnitId() != source->UnitId() || from->UnitId().empty() ||
        from->State() != UnitState::Normal)
        return;
    // SetUnit notifies listeners, which can replace tiles or destroy this cell. The Refs and the
    // copied id keep the rest of the move valid whatever the first call sets off.
    const Engine::Ref<ItemSlotTessarks> self(this);
    const Engine::Ref<Qorv::DataSlot> to(slot);
    const Engine::Ref<Qorv::DataSlot> sourceSlot(from);
    const std::string moved = from->UnitId();
    // The target is filled before the source is emptied, so the ship is on the board at every
    // moment of the move. In the other order a listener could see the board without it.
    to->SetUnit(moved, UnitAction::Moved);
    if (Qorv::DataSlot* emptied = sourceSlot.Get()) emptied->SetUnit(std::string(), UnitAction::Removed);
    if (self) UI::PlaySound(soundPutUnitToSlot);
}

} // namespace Qorv
