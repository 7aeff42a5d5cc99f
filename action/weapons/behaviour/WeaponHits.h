#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Qorv {

class ICollider;
class ICollidersContainer;

namespace WeaponHits {

/// The colliders registry of the scene, or nullptr when it has none.
ICollidersContainer* Registry();

/// How the error line about a missing registry starts.
inline constexpr const char* NoRegistry = "Please, put 'CollidersContainer' to SystemInstantiator! ";

/// The hittable thing of a collider from the colliders registry, or nullptr (also without a registry).
ICollider* Find(Engine::Collider* collider);

} // namespace WeaponHits

} // namespace Qorv
