/*
 * Turns a bare unit model into one that can be played or driven by a bot. Create, Select and
 * PrepareModelToSpawn all pass through PrepareUnitModelToControl, which leaves the unit not local.
 * Who drives it is decided only afterwards: SetMine makes it the local unit, SetAI a bot. That
 * order matters, because the layer change has to cover the weapon and SetAI looks for the weapon
 * switcher, and equipping adds both.
 */
#include "action/units/loading/UnitsLoader.h"

#include "action/units/animator/AnimatorHandler.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/SimpleController.h"
#include "action/units/customization/CustomizationToon.h"
#include "action/units/loading/BotBrains.h"
#include "action/units/ActionLayers.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/contracts/IPickUpItem.h"
#include "action/weapons/contracts/IWeaponsLoader.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "content/ObjectTemplate.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Qorv {

void UnitsLoader::DeclareFields(Engine::FieldVisitor& v) {
    UnitLoaderBase::DeclareFields(v);
    QORV_FIELD(v, battleController);
    QORV_FIELD(v, headMaterial);
    QORV_FIELD(v, defaultWeapon);
}

// Without skins no CustomizationToon is added and the unit stays as its template made it.
void UnitsLoader::OnInstantiated(Engine::SceneObject* unit, bool isMine) {
    if (skinsContainer.empty()) return;
    ExtensionMethods::GetOrAdd<CustomizationToon>(unit)->SetValues(skinsContainer, isMine);
}

Engine::SceneObject* UnitsLoader::Create(int unitId, bool isMine, IAI* ai) {
    Engine::SceneObject* unit = InstantiateUnit(unitId, nullptr, isMine);
    if (!unit) return nullptr;
    PrepareUnitModelToControl(unit);
    auto* controller = unit->GetComponent<SimpleController>();
    // A unit given a brain is not local to its controller: isMine true with ai set yields false
    // here, then the "Unit_Enemy" layer and SetAI below. With isMine false the method returns
    // early and ai goes unused.
    if (controller) controller->SetIsMine(isMine && !ai);
    if (!isMine) return unit;
    if (!ai) {
        SetMine(unit);
    } else {
        // The caller's brain drives the bot; the caller keeps it.
        SetLayerTree(unit, "Unit_Enemy");
        if (controller) controller->SetAI(ai);
    }
    return unit;
}

void UnitsLoader::Select() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
    // The base point is hidden even without a current unit. SetStartPoint then takes the unit out
    // from under it, since a child of an inactive object would stay hidden.
    if (Engine::SceneObject* point = unitPointBase.Get()) point->SetActive(false);
    Engine::SceneObject* unit = currentUnit.Get();
    if (!unit) return;
    SetStartPoint();
    PrepareUnitModelToControl(unit);
    // Equipping has just marked the controller as not local, so this must come after it.
    if (auto* controller = unit->GetComponent<SimpleController>()) controller->SetIsMine(true);
    SetMine(unit);
}

void UnitsLoader::PrepareModelToSpawn(Engine::SceneObject* model) {
    SceneObjectsLoader::PrepareModelToSpawn(model);
    PrepareUnitModelToControl(model);
}

void UnitsLoader::PrepareUnitModelToControl(Engine::SceneObject* unit) {
    if (!unit) return;
    // 1. Animation.
    SetAnimatorController(unit, battleController);
    ExtensionMethods::GetOrAdd<AnimatorHandler>(unit);
    ExtensionMethods::GetOrAdd<AnimatorSystemBase>(unit)->SetLogicType(AnimatorLogicType::ToonSoldiers);
    // 2. Rigid body.
    auto* body = ExtensionMethods::GetOrAdd<Engine::Rigidbody>(unit);
    // With rotation frozen, collisions cannot tip the unit over.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    body->SetMass(75.0f);
    // 3. Colliders.
    auto* capsule = unit->AddComponent<Engine::CapsuleCollider>();
    // Half of the 1.9 height is 0.95, so the upright capsule runs from y = 0 at the unit's origin
    // to y = 1.9. Unlike the parts that are found or added, it is added anew on each call, so a
    // unit should be equipped once.
    capsule->SetCenter(glm::vec3(0.0f, 0.95f, 0.0f));
    capsule->SetHeight(1.9f);
    capsule->SetSharedMaterial(bodyMaterial.Get());
    AddHeadTrigger(unit);
    // 4. Settings: the holder (found or added) takes a set of its own.
    Settings settings;
    settings.Set(SettingName::Speed, std::make_shared<Clamper>(1.0f, 4.2f, 6.0f));
    settings.Set(SettingName::HP, std::make_shared<Clamper>(0.0f, 100.0f, 100.0f));
    SettingsContainer::Of(unit)->SetSettings(&settings);
    // 5. Controller.
    ExtensionMethods::GetOrAdd<SimpleController>(unit)->SetIsMine(false);
    // 6.-8. Hit points, network identity, inventory.
    AddHitPointsIdentityInventory(unit, 0);
    // 9. Weapon.
    GiveDefaultWeapon(unit);
}

// Runs last in the equipping because the pick-up needs the unit's controller. The switcher is
// added first to supply the weapon point, and it stays on the unit when the weapons loader or the
// template is not found.
void UnitsLoader::GiveDefaultWeapon(Engine::SceneObject* unit) {
    auto* switcher = unit->AddComponent<WeaponSwitcher>();
    auto* weapons = ExtensionsBase::Instance<IWeaponsLoader>(Qorv::StaticType::WeaponsLoader);
    if (!weapons) {
        Engine::Log::Error(Description() + ": there is no weapons loader: " + unit->Name() + " gets no weapon", this);
        return;
    }
    const ObjectTemplate* model = weapons->GetWeaponByName(defaultWeapon);
    if (!model) {
        Engine::Log::Error(Description() + ": there is no weapon '" + defaultWeapon + "' for " + unit->Name(), this);
        return;
    }
    Engine::SceneObject* weapon = InstantiateModel(*model, switcher->WeaponPoint());
    if (!weapon) return;
    // Done before the lookups below, so a pick-up component added by the preparation would be
    // found.
    weapons->PrepareModelToSpawn(weapon);
    auto* pickUp = weapon->GetComponent<IPickUpItem>();
    auto* controller = unit->GetComponent<IUnitController>();
    if (!pickUp || !controller || !pickUp->Interact(controller))
        Engine::Log::Error(Description() + ": " + unit->Name() + " could not pick up '" + defaultWeapon + "'", this);
}

void UnitsLoader::SetControlType(Engine::SceneObject* unit, UnitControlType type) {
    if (type == UnitControlType::AI) SetAI(unit);
    else if (type == UnitControlType::Local) SetMine(unit);
}

void UnitsLoader::SetMine(Engine::SceneObject* unit) {
    if (!unit) return;
    InstantiateCamera();
    // The announcement goes out at the end of the frame, so subscribers find the layer and the
    // buff interactor set below already in place.
    Announce(unit);
    SetLayerTree(unit, "Player");
    ExtensionMethods::GetOrAdd<BuffInteractor>(unit)->SetType(BuffInteractorType::Unit);
}

void UnitsLoader::SetAI(Engine::SceneObject* unit) {
    if (!unit) return;
    SetLayerTree(unit, "Unit_Enemy");
    if (auto* switcher = unit->GetComponent<WeaponSwitcher>()) {
        const Engine::LayerMask mask = LayerMaskOf({"Default", "Player"});
        // Covers only the weapons held at this moment; references whose weapon is gone are
        // skipped.
        for (const Engine::Ref<Engine::SceneObject>& held : switcher->Weapons())
            if (Engine::SceneObject* weapon = held.Get())
                if (auto* behaviour = weapon->GetComponent<WeaponBehavior>()) behaviour->SetMask(mask);
    }
    BotBrains::AttachOnRandomWay(unit, this);
}

} // namespace Qorv
