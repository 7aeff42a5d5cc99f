#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine::UI {

class Toggle;

/// Keeps at most one of its toggles on. Toggles join it through their group field while active.
/// Without allowSwitchOff one toggle is always on: when it starts (and when it is enabled) with
/// none on, the first one is switched on, and with several on, all but the first are switched off.
class ToggleGroup final : public Behaviour {
public:
    /// All toggles may be off (default false).
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    /// Switches the other toggles off, running their change events when sendCallback is set. A
    /// toggle that is not in the group is refused with an error line.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    /// Lists a toggle (the toggle does this itself when it joins).
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    /// The toggles listed, in the order they joined.
    std::vector<Toggle*> Toggles() const;
    /// True when a listed toggle is on.
    bool AnyTogglesOn() const;
    /// The listed toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// The first listed toggle that is on, or nullptr.
    Toggle* GetFirstActiveToggle() const;
    /// Switches every toggle off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool sendCallback = true);
    /// Applies the rule of the class: one toggle on without allowSwitchOff, never more than one.
    void EnsureValidState();

    /// Designer fields: allowSwitchOff.
    void DeclareFields(FieldVisitor& v) { QORV_FIELD(v, allowSwitchOff); }

protected:
    void OnEnabled() override;
    void OnStarted() override;

private:
    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine::UI
