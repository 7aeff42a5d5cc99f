/*
 * Sends left clicks and calls from code through Press(), so both meet the same state checks.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

} // namespace Engine::UI
