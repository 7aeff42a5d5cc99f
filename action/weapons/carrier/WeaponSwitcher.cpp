/*
 * Carries a unit's weapons as an ordered list with one current index, and equips whichever weapon
 * becomes current. GetWeapon adds a weapon after asking the inventory, puts away or releases
 * others, and ends in SetCurrent; the wheel reaches the same SetCurrent through Reaction,
 * ChangeWeapon and Select. The list, currentWeapon and currentBehaviour have to agree, so Holster
 * runs while the index still names the old weapon, and Prune and Release correct the index when
 * entries go.
 */
#include "action/weapons/carrier/WeaponSwitcher.h"

#include "action/units/Axis.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/contracts/IInventoryItem.h"
#include "action/weapons/contracts/IPickUpItem.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponInitializer.h"
#include "action/weapons/contracts/IWeaponStorage.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "core/bus/MessageParameter.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"

#include <cmath>

namespace Qorv {

using ExtensionMethods::Format;

void WeaponSwitcher::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this); }

void WeaponSwitcher::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this); }

IUnitController* WeaponSwitcher::UnitController() const {
    // Looked up on first use and kept; an empty reference is searched for again at the next call.
    // The member is mutable so that const methods can do this.
    if (!unitController) unitController.Reset(Owner()->GetComponent<IUnitController>());
    return unitController.Get();
}

IInventory* WeaponSwitcher::Inventory() {
    if (!inventory) inventory.Reset(Owner()->GetComponent<IInventory>());
    return inventory.Get();
}

Engine::SceneObject* WeaponSwitcher::WeaponPoint() {
    if (!weaponPoint) weaponPoint.Reset(ExtensionMethods::FindRecursively(Owner(), WeaponContainerName));
    if (!weaponPoint) {
        Engine::Log::Warning(Format("{0} has no \"{1}\": weapons are attached to the unit itself", Description(),
                                    WeaponContainerName),
                             this);
        // The unit is stored as the point, so later calls neither search again nor repeat the
        // warning.
        weaponPoint.Reset(Owner());
    }
    return weaponPoint.Get();
}

bool WeaponSwitcher::IsMine() const {
    if (IUnitController* controller = UnitController()) return controller->IsMine();
    Engine::Log::Error(Format("Unit Controller is NULL! {0}", Name()), this);
    return false;
}

int WeaponSwitcher::IndexOf(const Engine::SceneObject* weapon) const {
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i].Get() == weapon) return static_cast<int>(i);
    return -1;
}

void WeaponSwitcher::Holster(bool deactivate) {
    if (currentWeapon < 0 || static_cast<size_t>(currentWeapon) >= weapons.size()) return;
    Engine::SceneObject* current = weapons[static_cast<size_t>(currentWeapon)].Get();
    if (deactivate && current) current->SetActive(false);
    // Uses the behaviour remembered by SetCurrent; when that is empty, the weapon's object is
    // asked for one instead.
    if (IWeaponBehaviour* behaviour = currentBehaviour.Get())
        ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, behaviour);
    else if (current)
        if (auto* found = current->GetComponent<IWeaponBehaviour>())
            ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, found);
}

void WeaponSwitcher::Prune() {
    // The object is remembered before erasing because indices shift: with [A, destroyed, C] and
    // current 2, the list becomes [A, C] and current 1. If the current weapon itself was
    // destroyed, the index becomes -1.
    Engine::SceneObject* current = CurrentObject();
    std::erase_if(weapons, [](const Engine::Ref<Engine::SceneObject>& w) { return !w; });
    currentWeapon = current ? IndexOf(current) : -1;
}

Engine::SceneObject* WeaponSwitcher::CurrentObject() const {
    if (currentWeapon < 0 || static_cast<size_t>(currentWeapon) >= weapons.size()) return nullptr;
    return weapons[static_cast<size_t>(currentWeapon)].Get();
}

void WeaponSwitcher::Release(Engine::SceneObject* weapon) {
    const int index = IndexOf(weapon);
    if (index == -1) return;
    if (index == currentWeapon) {
        // Has to run before the index is cleared and the entry erased, since Holster finds the
        // weapon through both.
        Holster(false);
        currentBehaviour.Reset();
        currentWeapon = -1;
    } else if (index < currentWeapon) {
        // Keeps the same weapon current after the erase: with [A, B, C] and current 2, releasing A
        // gives [B, C] and current 1, still C.
        --currentWeapon;
    }
    weapons.erase(weapons.begin() + index);
}

bool WeaponSwitcher::GetWeapon(Engine::SceneObject* weapon, bool force) {
    if (!weapon) {
        Engine::Log::Error(Description() + ": there is no weapon to take", this);
        return false;
    }
    Prune();
    // With force and an inventory, the inventory chooses the weapon that makes room (it drops its
    // item, which takes the weapon's object off its parent); the carrier lets go of that very
    // weapon, so both keep holding the same weapons.
    bool inventoryDecides = false;
    std::vector<Engine::SceneObject*> droppedByInventory;
    // A weapon already carried skips the inventory and is not listed twice.
    if (IndexOf(weapon) == -1) {
        IInventory* unitInventory = Inventory();
        auto* item = weapon->GetComponent<IInventoryItem>();
        if (unitInventory && item) {
            std::vector<Engine::SceneObject*> parents;
            // Parents are noted before the inventory acts, since a changed parent is the only sign
            // here of which weapon it dropped. Entry i belongs to weapons[i], so the list must
            // keep its order until the comparison below.
            for (const auto& carried : weapons) parents.push_back(carried ? carried->Parent() : nullptr);
            if (!unitInventory->TrySetItem(item, force)) return false;
            inventoryDecides = true;
            for (size_t i = 0; i < weapons.size(); ++i)
                if (Engine::SceneObject* carried = weapons[i].Get(); carried && carried->Parent() != parents[i])
                    droppedByInventory.push_back(carried);
        }
        // Appending at the end leaves currentWeapon valid for the weapon in hand.
        weapons.emplace_back(weapon);
    }
    Engine::SceneObject* current = CurrentObject();
    if (inventoryDecides && force) {
        for (Engine::SceneObject* dropped : droppedByInventory) Release(dropped);
        // The weapon in hand stays carried unless it was the one dropped.
        if (Engine::SceneObject* kept = CurrentObject(); kept && kept != weapon) Holster(true);
    } else if (current && current != weapon) {
        // Taking the weapon already in hand again changes nothing about the others.
        Holster(!force);
        // Taking B while A is in hand gives [A, B] with A inactive without force, and [B] with A
        // still active with force.
        if (force) Release(current);
    }
    ExtensionMethods::SetParentEmpty(weapon, WeaponPoint());
    if (auto* pickUp = weapon->GetComponent<IPickUpItem>()) pickUp->PickUp();
    SetCurrent(weapon);
    return true;
}

void WeaponSwitcher::SetCurrent(Engine::SceneObject* weapon) {
    if (!weapon) {
        Engine::Log::Error(Description() + ": there is no weapon to equip", this);
        return;
    }
    // The index is looked up in the list, so a weapon has to be added before it is equipped.
    currentWeapon = IndexOf(weapon);
    weapon->SetActive(true);

    IWeaponInitializer* initializer = weapon->GetComponent<IWeaponInitializer>();
    if (initializer) initializer->SetInventory(Inventory());

    // Stays nullptr without a storage; the animator and settings are then left alone, and
    // SetWeaponData below receives nullptr.
    IWeaponData* record = nullptr;
    if (auto* storage = ExtensionsBase::Instance<IWeaponStorage>(Qorv::StaticType::WeaponStorage))
        record = storage->GetSettings(weapon->Name());
    else Engine::Log::Error(Description() + ": there is no weapon storage: the weapon keeps its own settings", this);

    IWeaponBehaviour* behaviour = weapon->GetComponent<IWeaponBehaviour>();
    if (record) {
        // Only a WeaponSettings record with a controller changes the unit's animator; otherwise
        // the animator keeps the controller it has.
        if (auto* settings = dynamic_cast<WeaponSettings*>(record); settings && settings->animatorController)
            if (auto* animator = Owner()->GetComponentInChildren<Engine::Animator>())
                animator->SetController(settings->animatorController);
        if (initializer) initializer->SetSettings(record->Settings());
        // A weapon without a set-up of its own takes the numbers straight into its holder.
        else if (behaviour && behaviour->SettingsContainer())
            behaviour->SettingsContainer()->SetSettings(record->Settings());
    }
    if (initializer) {
        initializer->SetWeaponType(WeaponType::Ray);
        initializer->SetHitType(HitType::Bullet);
        // Runs last, once the inventory, any settings and both types have been handed over.
        initializer->Init();
    } else {
        Engine::Log::Warning(Format("{0}: weapon {1} has no weapon initializer", Description(), weapon->Name()), this);
    }

    // The initializer adds the behaviour of a weapon that had none: read it again.
    if (!behaviour) behaviour = weapon->GetComponent<IWeaponBehaviour>();
    // Stored even when empty, so CurrentWeapon stops returning the previous weapon's behaviour.
    currentBehaviour.Reset(behaviour);
    if (!behaviour) {
        Engine::Log::Error(Format("{0}: weapon {1} has no weapon behaviour", Description(), weapon->Name()), this);
        return;
    }
    if (auto* handler = Owner()->GetComponentInChildren<IAnimatorHandler>()) behaviour->AddSubscriber(handler);
    else Engine::Log::Warning(Format("{0}: the unit has no animator handler for {1}", Description(), weapon->Name()),
                              this);
    behaviour->SetWeaponData(record);
    // Comes after the weapon data is set, so input and the UI announcement meet a weapon that
    // already has its record.
    if (IsMine()) {
        ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, behaviour);
        ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, behaviour);
        // Sent at each equip, also when switching back; PanelWeapons still lists the weapon once.
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::WeaponChase, {behaviour});
    }
}

void WeaponSwitcher::Select(int next) {
    // Also covers a unit with one weapon, where wrapping leads back to index 0.
    if (weapons.empty() || next == currentWeapon) return;
    // Before the index changes, or the new weapon would be put away instead of the old one.
    Holster(true);
    currentWeapon = next;
    SetCurrent(weapons[static_cast<size_t>(next)].Get());
}

void WeaponSwitcher::ChangeWeapon(float wheel) {
    // Written as a negated comparison so that NaN is ignored too, as is a value of exactly 0.05.
    if (!(std::abs(wheel) > WheelDeadZone)) return;
    // Destroyed entries go first, so the step below cannot land on one.
    Prune();
    if (weapons.empty()) return;
    const int count = static_cast<int>(weapons.size());
    // With three weapons and current 0, a wheel of 0.1 gives -1, which wraps to 2; from 2, a wheel
    // of -0.1 gives 3, which wraps to 0. With none current (-1), up picks the last weapon and down
    // the first.
    int next = currentWeapon - (wheel > 0.0f ? 1 : -1);
    if (next < 0) next = count - 1;
    else if (next >= count) next = 0;
    Select(next);
}

void WeaponSwitcher::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Axis) return;
    bool named = false;
    for (const MessageParameter& p : parameters) named = named || p.Type() == &ParameterDetail::TypeOf<Axis>;
    // An Axis message that carries no Axis value stops here, as does one for another axis.
    if (!named || ExtensionMethods::Get<Axis>(parameters, 0) != Axis::Mouse_Scroll) return;
    // The input service speaks to every unit that listens; only the one driven here switches.
    // A unit without a controller is nobody's: it does not switch (and is not reported every frame).
    IUnitController* controller = UnitController();
    if (!controller || !controller->IsMine()) return;
    // The position counts within the requested type, so 0 means the first float here and the first
    // Axis above.
    ChangeWeapon(ExtensionMethods::Get<float>(parameters, 0));
}

} // namespace Qorv
