/*
 * Keeps an on/off state in step with a graphic and with an optional group. The chosen group is
 * remembered, while registration with it lasts only as long as the toggle is active; JoinGroup
 * handles both.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

ToggleGroup* Toggle::Group() const { return group.Get(); }

void Toggle::SetGroup(ToggleGroup* value) { JoinGroup(value, true); }

void Toggle::SetGraphic(Graphic* value) {
    graphic.Reset(value);
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    JoinGroup(group.Get(), false);
    ShowGraphic();
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    // Leaves the group but remembers it, so OnEnabled can join again.
    JoinGroup(nullptr, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    const bool before = isOn;
    isOn = value;
    // Listeners told by the group may destroy this toggle; the reference shows whether it still
    // exists.
    Ref<Toggle> self(this);
    if (ToggleGroup* g = ActiveGroup()) {
        // Switching the last one off in a group that does not allow it leaves it on.
        if (isOn || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            isOn = true;
            g->NotifyToggleOn(*this, notify);
            if (!self) return;
        }
    }
    ShowGraphic();
    // A refused switch-off ends with the old value and raises no event.
    if (notify && isOn != before) onValueChanged.Invoke(isOn);
}

void Toggle::JoinGroup(ToggleGroup* newGroup, bool setMember) {
    if (ToggleGroup* old = joined.Get()) old->UnregisterToggle(*this);
    joined.Reset();
    if (setMember) group.Reset(newGroup);
    if (!newGroup || !IsActiveAndEnabled()) return;
    newGroup->RegisterToggle(*this);
    joined.Reset(newGroup);
    // A toggle that joins while on must announce itself to the group.
    if (isOn) newGroup->NotifyToggleOn(*this);
}

ToggleGroup* Toggle::ActiveGroup() const {
    ToggleGroup* g = joined.Get();
    return g && g->IsActiveAndEnabled() && IsActiveAndEnabled() ? g : nullptr;
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

} // namespace Engine::UI
