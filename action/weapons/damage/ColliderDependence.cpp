/*
 * Scales damage by the collider hit: with multiplier 2, its own collider gives 2, another or
 * nullptr gives 1.
 */
#include "action/weapons/damage/ColliderDependence.h"

#include "action/weapons/contracts/ICollidersContainer.h"
#include "action/weapons/damage/HPSystemProcessor.h"
#include "engine/physics/Collider.h"

namespace Qorv {

float ColliderDependence::GetMultiplier(const Engine::Collider* other) const {
    return other && collider.Get() == other ? multiplier : 1.0f;
}

} // namespace Qorv
