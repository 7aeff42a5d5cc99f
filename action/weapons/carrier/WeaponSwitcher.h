#pragma once

#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <string>
#include <vector>

namespace Qorv {

class IInventory;
class IUnitController;
class IWeaponBehaviour;

/// A unit's weapon carrier. It takes weapon objects the unit picks up (the unit's inventory, when
/// it has one, must accept the weapon's inventory item first), parents them at the unit's weapon
/// container ("WeaponContainer", searched depth first), equips the current one with its
/// catalogue record (IWeaponStorage::GetSettings of the object's name) through the weapon's
/// IWeaponInitializer, and switches weapons with the mouse wheel: up goes to the previous weapon
/// of the list, down to the next, wrapping round. Only the unit controlled on this device
/// switches on the wheel, and only its current weapon listens to the input and UI services.
///
/// Designer fields: weapons (the weapon objects carried at the start), weaponPoint.
class WeaponSwitcher : public SceneBehaviourBase, public IWeaponSwitcher {
public:
    /// Wheel values up to this size do nothing.
    static constexpr float WheelDeadZone = 0.05f;
    /// Name of the descendant where weapons are attached when weaponPoint is not set.
    static constexpr const char* WeaponContainerName = "WeaponContainer";

    std::vector<Engine::Ref<Engine::SceneObject>> weapons;
    Engine::Ref<Engine::SceneObject> weaponPoint;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, weapons);
        QORV_FIELD(v, weaponPoint);
    }

    /// The object's name.
    std::string Description() const override { return Name(); }
    void SetDescription(const std::string&) override {}
    /// Message::Axis of Mouse_Scroll (the per-axis form) changes weapon, for the local unit only.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The unit controller's IsMine; without one an error line and false.
    bool IsMine() const override;
    IWeaponBehaviour* CurrentWeapon() const override { return currentBehaviour.Get(); }
    /// Takes a weapon object; false when the inventory refuses it (nothing changes then). Without
    /// force the current weapon is kept, inactive. With force a weapon leaves the list, active
    /// where it is, for the pick-up to drop: the one whose item the inventory dropped to make
    /// room (none when the inventory had room), or, without an inventory item, the current one.
    bool GetWeapon(Engine::SceneObject* weapon, bool force) override;
    /// Makes a carried weapon object current and equips it.
    void SetCurrent(Engine::SceneObject* weapon);
    /// Changes weapon by a wheel value (see the class comment).
    void ChangeWeapon(float wheel);

    /// Index of the current weapon in Weapons, -1 when none.
    int CurrentIndex() const { return currentWeapon; }
    /// The carried weapon objects, in order; destroyed ones read as empty.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Weapons() const { return weapons; }
    /// The attachment point (designer, else the "WeaponContainer" descendant, else the unit).
    Engine::SceneObject* WeaponPoint();
    IInventory* Inventory();
    IUnitController* UnitController() const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    int IndexOf(const Engine::SceneObject* weapon) const;
    // The current weapon's object, or nullptr.
    Engine::SceneObject* CurrentObject() const;
    // Drops destroyed weapons from the list, keeping the current one current.
    void Prune();
    // Deactivates the current weapon and takes its behaviour off the input service.
    void Holster(bool deactivate);
    void Select(int next);
    // Takes a weapon out of the list; its object stays where it is, active.
    void Release(Engine::SceneObject* weapon);

    int currentWeapon = -1;
    Engine::Ref<IWeaponBehaviour> currentBehaviour;
    mutable Engine::Ref<IUnitController> unitController;
    Engine::Ref<IInventory> inventory;
};

} // namespace Qorv
