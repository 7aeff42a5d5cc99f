/*
 * Closes its dropdown, if that still exists, whichever button clicked.
 */
#include "engine/ui/DropdownBlocker.h"

namespace Engine::UI {

void DropdownBlocker::OnPointerClick(PointerEventData&) {
    if (Dropdown* d = dropdown.Get()) d->Hide();
}

} // namespace Engine::UI
