/*
 * Passes a left click on an interactable item to its dropdown as the chosen index.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

void DropdownItem::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    if (Dropdown* d = dropdown.Get()) d->ChooseItem(index);
}

} // namespace Engine::UI
