#pragma once

#include "engine/physics/PhysicsMaterialReference.h"

#include "action/weapons/contracts/IWeaponsLoader.h"
#include "content/spawns/SceneObjectsLoader.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv {

class ObjectTemplate;

/// The weapons loader (StaticType::WeaponsLoader): the scene-object loader of weapon templates.
/// Every weapon it places in a level, and every weapon the unit loader hands a new unit, is made a
/// pick-up: a trigger sphere of radius 1.5, a rigid body set spinning, the pick-up, inventory item
/// (ItemPrimary, weight 10, the catalogue id of the weapon's name) and interactive components of
/// the pick-up layer, found by their registered names ("PickUpWeapon", "InventoryItem",
/// "InteractiveBehaviour", "InteractiveReactorWeapon" one-time). A layer whose components are not
/// registered leaves them out with a warning.
///
/// Registers when its object is created (and keeps the object across scene loads); unregisters
/// when destroyed while the entry is still its own. A null subscriber is ignored.
class WeaponsLoader : public SceneObjectsLoader, public StaticService, public IWeaponsLoader {
public:
    /// Torque of the spin a prepared weapon starts with (a random vector inside the unit ball
    /// times this).
    static constexpr float SpinTorque = 500.0f;
    /// Radius of the trigger sphere a unit walks into.
    static constexpr float PickUpRadius = 1.5f;

    WeaponsLoader() : StaticService(SubscriberList::Walk::Snapshot, NullSubscriber::Ignored) {}

    /// Physics material of the mesh colliders of prepared weapons (designer, {"path": ...}).
    Engine::PhysicsMaterialReference physicMaterial;

    void DeclareFields(Engine::FieldVisitor& v) {
        SceneObjectsLoader::DeclareFields(v);
        QORV_FIELD(v, physicMaterial);
    }

    std::string Description() const override { return SceneObjectsLoader::Description(); }
    void SetDescription(const std::string& value) override { SceneObjectsLoader::SetDescription(value); }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override {
        SceneObjectsLoader::Reaction(message, parameters);
    }
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::WeaponsLoader; }

    void PrepareModelToSpawn(Engine::SceneObject* model) override;
    /// The first template of the loader's list whose object is named name, or nullptr.
    const ObjectTemplate* GetWeaponByName(const std::string& name) const override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    std::string ClassName() const override { return "WeaponsLoader"; }
};

} // namespace Qorv
