/*
 * Gathers the parts of one scene object into a record that can be looked up by collider. Init
 * finds the parts and registers the record, and OnDestroyed takes it out again. The unit model is
 * made only when first asked for, by Model or through Customizer, and is destroyed with the
 * record.
 */
#include "action/weapons/damage/ColliderInfo.h"

#include "action/units/contracts/IAI.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/ICrashable.h"
#include "content/ObjectTemplate.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace Qorv {

namespace {

// The collider-information registry, or nullptr while the action core's colliders registry (or
// nothing) holds the key.
IColliderInfoContainer* InfoRegistry() {
    if (!ExtensionsBase::Exists(StaticType::CollidersContainer)) return nullptr;
    return dynamic_cast<IColliderInfoContainer*>(ExtensionsBase::Instance(StaticType::CollidersContainer));
}

} // namespace

void ColliderInfo::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, isGift);
    QORV_FIELD(v, isBonus);
    QORV_FIELD(v, isCrash);
    QORV_FIELD(v, collider);
    QORV_FIELD(v, colliders);
}

void ColliderInfo::Init() {
    Engine::SceneObject* object = Owner();
    if (!object) return;
    if (isGift) {
        gift.Reset(object->GetComponent<IUnitGift>());
        collider.Reset(object->GetComponent<Engine::Collider>());
    }
    if (isBonus) {
        bonus.Reset(object->GetComponent<IBonusPickUp>());
        collider.Reset(object->GetComponent<Engine::Collider>());
    }
    if (isCrash) {
        crashable.Reset(object->GetComponent<ICrashable>());
        collider.Reset(object->GetComponent<Engine::Collider>());
    }
    // A player reference that is already set is kept; the lookup only fills an empty one.
    if (!player.Get()) player.Reset(object->GetComponent<IBand>());
    attacker.Reset(object->GetComponentInChildren<IAttackSphere>());
    // Comes after the flag blocks on purpose: an attack sphere's collider replaces the one found
    // on the object itself, so the record registers under the sphere's.
    if (IAttackSphere* found = attacker.Get()) collider.Reset(found->Collider());
    settingsContainer.Reset(object->GetComponent<ISettingsContainer>());
    pController.Reset(object->GetComponent<IUnitController>());
    IUnitController* controller = pController.Get();
    ai.Reset(controller ? controller->AI() : nullptr);
    // Registration comes last, once the collider is final, since the registry finds records by
    // collider.
    if (collider.Get())
        if (IColliderInfoContainer* registry = InfoRegistry()) registry->Register(this);
}

std::vector<Engine::Collider*> ColliderInfo::Colliders() const {
    std::vector<Engine::Collider*> out;
    // References that no longer resolve are skipped, so the result can be shorter than the field.
    for (const auto& c : colliders)
        if (Engine::Collider* live = c.Get()) out.push_back(live);
    return out;
}

Engine::SceneObject* ColliderInfo::Model() {
    if (Engine::SceneObject* made = model.Get()) return made;
    // After one failed attempt the flag stops further loading, so later calls return nullptr at
    // once.
    if (!Owner() || modelFailed) return nullptr;
    auto found = ObjectTemplate::Load(ModelTemplate);
    Engine::SceneObject* copy = found ? found->Instantiate(*Owner()->GetWorld()) : nullptr;
    if (!copy) {
        // Reported once: the controller reads the model every frame.
        modelFailed = true;
        Engine::Log::Error(Owner()->Name() + ": the unit model \"" + std::string(ModelTemplate) + "\" cannot be made",
                           Owner());
        return nullptr;
    }
    copy->SetPosition(Owner()->Position());
    model.Reset(copy);
    return copy;
}

IUnitCustomizer* ColliderInfo::Customizer() {
    if (IUnitCustomizer* cached = customizer.Get()) return cached;
    IUnitCustomizer* found = Owner() ? Owner()->GetComponent<IUnitCustomizer>() : nullptr;
    // The object's own customizer wins; only without one is the model searched, which may create
    // the model as a side effect.
    if (!found)
        if (Engine::SceneObject* made = Model()) found = made->GetComponent<IUnitCustomizer>();
    // A nullptr result is stored too, but it doesn't count as cached, so the next call searches
    // again.
    customizer.Reset(found);
    return found;
}

void ColliderInfo::OnDestroyed() {
    // The copy was made by this record, so it is destroyed here; it was only placed at the owner's
    // position, not parented to it in Model.
    if (Engine::SceneObject* made = model.Get())
        if (Engine::World* world = made->GetWorld()) world->Destroy(made);
    if (collider.Get())
        if (IColliderInfoContainer* registry = InfoRegistry()) registry->UnRegister(this);
}

} // namespace Qorv
