#pragma once

#include "action/units/contracts/UnitControlType.h"
#include "action/units/loading/UnitLoaderBase.h"
#include "engine/physics/PhysicsMaterialReference.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace Qorv {


/// The soldier units' loader (StaticType::UnitsLoader). Equipping a soldier for control
/// (PrepareUnitModelToControl) runs, in order: animation (battle controller, animation handler,
/// animator system of the ToonSoldiers set), rigid body (rotation frozen, mass 75), colliders (a
/// body capsule, the "Head" trigger), settings (Speed (1, 4.2, 6), HP (0, 100, 100)), the walker
/// controller (not local), hit points, network identity (team 0), inventory, and the weapon
/// `defaultWeapon` from the weapons loader, picked up by the unit. The local unit then gets the
/// battle camera, the announcement, the layer "Player" on its whole tree (the weapon included) and
/// a buff interactor of the unit kind; a bot gets the layer "Unit_Enemy" and a brain
/// (BotBrains).
///
/// Designer fields, after the shared ones: "battleController", "headMaterial", "defaultWeapon".
class UnitsLoader : public UnitLoaderBase {
public:
    std::string battleController;
    Engine::PhysicsMaterialReference headMaterial;
    std::string defaultWeapon = "Weapon_DesertEagle_Name";
    /// Skins handed to each unit made; the bundle service gives no textures yet, so they are
    /// whatever the scene sets.
    std::vector<std::shared_ptr<Engine::Texture>> skinsContainer;

    void DeclareFields(Engine::FieldVisitor& v);

    Engine::SceneObject* Create(int unitId, bool isMine, IAI* ai) override;
    void Select() override;
    /// The equipping steps for control, listed in the class comment.
    void PrepareUnitModelToControl(Engine::SceneObject* unit);
    /// Equips a spawned scene object for control as a unit that is not local.
    void PrepareModelToSpawn(Engine::SceneObject* model) override;
    /// The local unit: camera, announcement, layer "Player", the unit buff interactor.
    void SetMine(Engine::SceneObject* unit);
    /// A bot: layer "Unit_Enemy", weapons that hit the "Default" and "Player" layers (a weapon is
    /// made to hit "Unit_Enemy", the bots' own), and a new brain as its controller's AI.
    void SetAI(Engine::SceneObject* unit);
    /// AI: SetAI; Local: SetMine; None: nothing.
    void SetControlType(Engine::SceneObject* unit, UnitControlType type);

protected:
    void OnInstantiated(Engine::SceneObject* unit, bool isMine) override;

private:
    void GiveDefaultWeapon(Engine::SceneObject* unit);
};

} // namespace Qorv
