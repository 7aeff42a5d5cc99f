/*
 * Turns an engine collider into its registered hittable object, looking the registry up again on
 * each call instead of caching it.
 */
#include "action/weapons/behaviour/WeaponHits.h"

#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/ICollidersContainer.h"
#include "core/registry/ExtensionsBase.h"

namespace Qorv {

ICollidersContainer* WeaponHits::Registry() {
    return dynamic_cast<ICollidersContainer*>(ExtensionsBase::Instance(StaticType::CollidersContainer));
}

// A null collider ends here too and never reaches GetCollider.
ICollider* WeaponHits::Find(Engine::Collider* collider) {
    ICollidersContainer* registry = Registry();
    return registry && collider ? registry->GetCollider(collider) : nullptr;
}

} // namespace Qorv
