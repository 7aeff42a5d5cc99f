#pragma once

#include "data/contracts/WeaponSlot.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "ui/controls/ToggleContainer.h"

namespace Qorv::UI {

/// The weapon choice of one slot for the unit in the hangar: a toggle container whose choice is
/// kept per unit and slot, under the chain Unit = unit id, then saveKey = slot, then saveKey = the
/// index ("_Unit_2_Weapon_1_Weapon"). A choice announces [index, slot]. When a unit is chosen or
/// appears (Message::ZindleChase [unit index], none reads as 0) and its message is WeaponChase,
/// it switches to that unit's chain at the end of the frame and loads its choice; at start it
/// reads the chain of the profile's unit (0 without a profile). A stored index outside the toggles
/// falls back to the first with one warning.
///
/// Designer fields after ToggleContainer's: "slot" (None).
class WeaponToggleContainer : public ToggleContainer {
public:
    WeaponSlot slot = WeaponSlot::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        ToggleContainer::DeclareFields(v);
        QORV_FIELD(v, slot);
    }

    std::string Description() const override { return "[WeaponToggleContainer] " + Name(); }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void SelectToggle(int index) override;
    void Load() override;
    /// Keeps the choice under the chain of that unit.
    void UseUnit(int unitId);
    int Unit() const { return unit; }

protected:
    void OnStarted() override;

private:
    static Engine::Routine ChangeUnitAtEndOfFrame(Engine::Ref<WeaponToggleContainer> self, int unitId);

    int unit = 0;
    Engine::RoutineHandle unitChange;
};

} // namespace Qorv::UI
