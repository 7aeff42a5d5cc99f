/*
 * Shows ships on the base screen, then turns the chosen one into a controllable unit. Next swaps
 * the ship on show, and Select moves it to the battle start and equips it as the local ship.
 * Spawned models take the same equipping path as bots. The steps of PrepareUnitModelToControl
 * depend on their order, because later ones look for components that earlier ones add.
 */
#include "action/units/loading/ShipsLoader.h"

#include "action/units/animator/AnimatorHandler.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/ShipController.h"
#include "action/units/loading/BotBrains.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Qorv {

void ShipsLoader::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    UnitLoaderBase::Reaction(message, parameters);
    if (message == Qorv::Message::NextUnit) Next(ExtensionMethods::Get<int>(parameters, 0));
}

void ShipsLoader::Select() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this);
    if (Engine::SceneObject* point = unitPointBase.Get()) point->SetActive(false);
    Engine::SceneObject* unit = currentUnit.Get();
    if (!unit) return;
    // The ship was created under the base point, which has just been switched off; SetStartPoint
    // detaches it and moves it to the battle point before the physics parts are added.
    SetStartPoint();
    PrepareUnitModelToControl(unit, true);
}

void ShipsLoader::Next(int direction) {
    const int count = static_cast<int>(Container().size());
    if (count == 0) {
        Engine::Log::Error(Description() + ": there are no ships to show", this);
        return;
    }
    // Passing an end lands on the opposite end: of 3 ships, 2 + 1 gives 0 and 0 - 1 gives 2.
    int index = currentIndex + direction;
    if (index >= count) index = 0;
    else if (index < 0) index = count - 1;
    // The old ship is destroyed only after the new one exists, so a failed instantiation leaves
    // the current ship in place.
    if (Engine::SceneObject* unit = InstantiateUnit(index, unitPointBase.Get(), true))
        PrepareUnitModelToBase(index, unit);
}

void ShipsLoader::PrepareModelToSpawn(Engine::SceneObject* model) {
    SceneObjectsLoader::PrepareModelToSpawn(model);
    PrepareUnitModelToControl(model, false);
}

void ShipsLoader::PrepareUnitModelToControl(Engine::SceneObject* unit, bool isMine) {
    if (!unit) return;
    // 1. Animation.
    ExtensionMethods::GetOrAdd<AnimatorHandler>(unit);
    ExtensionMethods::GetOrAdd<AnimatorSystemBase>(unit)->SetLogicType(AnimatorLogicType::ToonSoldiers);
    // 2. Rigid body.
    auto* body = ExtensionMethods::GetOrAdd<Engine::Rigidbody>(unit);
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    body->SetMass(75.0f);
    body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    // 3. Colliders.
    auto* sphere = unit->AddComponent<Engine::SphereCollider>();
    sphere->SetCenter(glm::vec3(0.0f, 0.95f, 0.0f));
    sphere->SetRadius(1.9f);
    sphere->SetSharedMaterial(bodyMaterial.Get());
    AddHeadTrigger(unit);
    // 4. Settings.
    Settings settings;
    settings.Set(SettingName::Speed, std::make_shared<Clamper>(10.0f, 10.0f, 10.0f));
    settings.Set(SettingName::Accelerate, std::make_shared<Clamper>(3000.0f, 3000.0f, 3000.0f));
    settings.Set(SettingName::Turn, std::make_shared<Clamper>(1.0f, 1.0f, 1.0f));
    settings.Set(SettingName::HP, std::make_shared<Clamper>(0.0f, 100.0f, 100.0f));
    SettingsContainer::Of(unit)->SetSettings(&settings);
    // 5. Controller.
    ExtensionMethods::GetOrAdd<ShipController>(unit)->SetIsMine(isMine);
    // 6. Hit points, network identity, inventory.
    AddHitPointsIdentityInventory(unit, isMine ? 0 : 1);
    if (isMine) {
        // 7. The local ship.
        unit->SetSurvivesSceneLoad(true);
        if (Engine::SceneObject* camera = InstantiateCamera()) camera->SetSurvivesSceneLoad(true);
        // The event goes out at the end of the frame, so listeners find the layer and buff
        // interactor set below.
        Announce(unit);
        SetLayerTree(unit, "Player");
        ExtensionMethods::GetOrAdd<BuffInteractor>(unit)->SetType(BuffInteractorType::Unit);
    } else {
        // 8. Another ship.
        SetLayerTree(unit, "Unit_Enemy");
        BotBrains::AttachOnRandomWay(unit, this);
    }
}

} // namespace Qorv
