/*
 * Turns pointer events, the interactable flag and canvas groups into one selection state and
 * writes that state's tint over the target graphic. SetInteractable, the pointer handlers and the
 * late frame all lead to EvaluateAndTransition, which deals with a change of interactability
 * first, then works out the state and tints. Tint and RestoreGraphic share tinted, baseColor and
 * written, which tell the control's own tint from a colour set by other code.
 */
#include "engine/ui/Selectable.h"

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Selectable::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(Owner()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (graphic == targetGraphic.Get()) return;
    // Must come before Tint, which points tinted at the new graphic and would lose the old one's
    // base colour.
    RestoreGraphic();
    targetGraphic.Reset(graphic);
    if (IsActiveAndEnabled()) Tint(state);
}

void Selectable::SetColors(const ColorBlock& value) {
    if (value == colors) return;
    colors = value;
    if (IsActiveAndEnabled()) Tint(state);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnEnabled() {
    // Takes the present answer without calling OnInteractableChanged, so a change made while
    // disabled is adopted silently.
    lastInteractable = IsInteractable();
    state = ComputeState();
    Tint(state);
}

void Selectable::OnDisabled() {
    pointerInside = false;
    pointerDown = false;
    state = SelectionState::Normal;
    RestoreGraphic();
    Deselect();
}

void Selectable::OnLateFrame() { EvaluateAndTransition(); }

SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press that slides off the control shows Normal, and Pressed again if the pointer returns
    // before the button comes up.
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
    if (!IsActiveAndEnabled()) return;
    const bool now = IsInteractable();
    if (now != lastInteractable) {
        lastInteractable = now;
        if (!now) Deselect();
        OnInteractableChanged();
        // The virtual call may have disabled the control; OnDisabled has then restored the
        // graphic, and tinting again would undo that.
        if (!IsActiveAndEnabled()) return;
    }
    state = ComputeState();
    Tint(state);
}

void Selectable::Tint(SelectionState value) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // A colour other than the one written last was set by someone else: it is the new base.
    if (tinted.Get() != graphic || graphic->GetColor() != written) baseColor = graphic->GetColor();
    // Multiplies the base, not the shown colour, so repeated calls don't darken it: base 0.8 with
    // tint 0.5 writes 0.4, and the next call finds 0.4 equal to written and keeps 0.8.
    written = baseColor * colors.Tint(value);
    tinted.Reset(graphic);
    graphic->SetColor(written);
}

void Selectable::RestoreGraphic() {
    Graphic* graphic = tinted.Get();
    if (graphic && graphic->GetColor() == written) graphic->SetColor(baseColor);
    tinted.Reset();
}

void Selectable::Deselect() {
    World* world = GetWorld();
    if (!world) return;
    EventSystem& events = CanvasSystem::Of(*world).Events();
    if (events.SelectedObject() == Owner()) events.SetSelectedObject(nullptr);
}

} // namespace Engine::UI
