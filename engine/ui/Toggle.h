#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

/// An on/off control: a click while active and interactable flips it. Its graphic (the check mark)
/// is enabled exactly while it is on. In a toggle group at most one toggle is on: switching one on
/// switches the others off (their change events first), and a group that does not allow switching
/// off keeps its last toggle on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() { onValueChanged.SetOwner(this); }

    /// On or off (default false).
    bool IsOn() const { return isOn; }
    /// Sets it, with the group's rules; the change event runs when the value changed.
    void SetIsOn(bool value) { Set(value, true); }
    /// Sets it, with the group's rules, without running change events (the other toggles of the
    /// group switched off by it do not run theirs either).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    /// The group, or nullptr.
    ToggleGroup* Group() const;
    /// Leaves the old group and joins the new one (nullptr: none); joining while on switches the
    /// group's other toggles off.
    void SetGroup(ToggleGroup* group);

    /// The graphic shown while on, or nullptr.
    Graphic* GetGraphic() const { return graphic.Get(); }
    void SetGraphic(Graphic* value);

    /// The change event, with the new value.
    UIEvent<bool>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

    /// Designer fields: those of a selectable, isOn, graphic, group, onValueChanged.
    void DeclareFields(FieldVisitor& v) {
        DeclareSelectableFields(v);
        QORV_FIELD(v, isOn);
        QORV_FIELD(v, graphic);
        QORV_FIELD(v, group);
        v.Field("onValueChanged", onValueChanged.PersistentCalls());
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    // Leaves the group it is listed in; with setMember the field takes the new group. Joins it
    // while active.
    void JoinGroup(ToggleGroup* newGroup, bool setMember);
    // The group whose rules apply now: listed in it, both active.
    ToggleGroup* ActiveGroup() const;
    void ShowGraphic();

    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    // The group that lists it now (the field may name one it has not joined yet).
    Ref<ToggleGroup> joined;
    UIEvent<bool> onValueChanged;
};

} // namespace Engine::UI
