#pragma once

#include "engine/Fields.h"
#include "engine/ui/EventHandlers.h"
#include "ui/UIBase.h"
#include "ui/dragdrop/IDroppableObject.h"

namespace Qorv {

/// The drop target that takes a ship off the board: a ship tile dropped on it empties its slot
/// (UnitAction::Removed), with the sound soundRemoveUnit and the effect effectRemoveUnit at the
/// button. Nothing is paid back. Only a ship standing on the board, still in the slot it was
/// dragged from, is taken; anything else dropped here changes nothing.
///
/// Designer fields after UIBase's: "soundRemoveUnit" (16), "effectRemoveUnit" (16).
class ButtonRemoveUnitTessarks : public UI::UIBase, public UI::IDroppableObject, public Engine::UI::IDropHandler {
public:
    int soundRemoveUnit = 16;
    int effectRemoveUnit = 16;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, soundRemoveUnit);
        QORV_FIELD(v, effectRemoveUnit);
    }

    /// A drag ended over the button: the drag-and-drop service delivers the dragged object here.
    void OnDrop();
    void OnDrop(Engine::UI::PointerEventData& eventData) override;
    // IDroppableObject
    void OnDropObject(UI::IDraggableObject* dragged) override;
};

} // namespace Qorv
