/*
 * Links the tapped colour to the tapped part. Select and Reset both go through SetSelectedObject,
 * so every change they make is announced the same way, and UseSelected compares kinds before it
 * lets the colour spend a use and the part be coloured.
 */
#include "editions/kids/colour/SelectedItemControllerZivida.h"

#include "core/registry/ExtensionsBase.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/colour/IClickableObject.h"
#include "editions/kids/colour/ISelectedItemController.h"

namespace Qorv::ZIVIDA {

ISelectedItemController* SelectedItemControllerZivida::Find() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::SelectedItemController)) return nullptr;
    return dynamic_cast<ISelectedItemController*>(ExtensionsBase::Instance(Qorv::StaticType::SelectedItemController));
}

void SelectedItemControllerZivida::SetSelectedObject(ISelectableObject* value) {
    // Selecting the same colour again skips OnReset, which would hide its frame, but is still
    // announced.
    if (ISelectableObject* old = selectedObject.Get(); old && old != value) old->OnReset();
    selectedObject.Reset(value);
    onSetSelected.Invoke(selectedObject.Get());
}

void SelectedItemControllerZivida::Reset(ISelectableObject* selectableObject) {
    // A colour that is no longer the selected one cannot clear its successor.
    if (selectableObject && selectedObject.Get() == selectableObject) SetSelectedObject(nullptr);
}

void SelectedItemControllerZivida::UseSelected(IClickableObject* clickableObject) {
    ISelectableObject* colour = selectedObject.Get();
    if (!colour || !clickableObject) return;
    if (colour->ObjectType() != clickableObject->Type()) {
        if (GameManagerWumpe* manager = GameManagerWumpe::Find()) manager->CountMistake();
        return;
    }
    // OnUse can end with the colour being destroyed, so the part gets what this handle still
    // holds, possibly nullptr, and not the raw pointer.
    Engine::Ref<ISelectableObject> held(colour);
    colour->OnUse();
    // The used colour may be gone now; the part is coloured with it all the same.
    clickableObject->OnClickObject(held.Get());
}

} // namespace Qorv::ZIVIDA
