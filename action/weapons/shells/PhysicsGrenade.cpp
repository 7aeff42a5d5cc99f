/*
 * Launches the shell once inside Init and leaves OnPhysicsStep to the base, so no steering
 * follows.
 */
#include "action/weapons/shells/PhysicsGrenade.h"

#include "action/weapons/WeaponMath.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv {

void PhysicsGrenade::Init(Engine::Rigidbody* newRigidbody, Engine::SceneObject* newTarget, glm::vec3 newPoint,
                          std::vector<glm::vec3> newTrajectory, Settings* newSettings) {
    // Must come first: it fills the rigidbody, transform and settings read below.
    Shell::Init(newRigidbody, newTarget, newPoint, std::move(newTrajectory), newSettings);
    Engine::Rigidbody* body = rigidbody.Get();
    Engine::SceneObject* own = transform.Get();
    if (!body || !own) return;
    // An impulse changes velocity by impulse / mass, so the factor Mass() cancels out: Speed 20 at
    // mass 3 gives 60, and 60 / 3 is again 20.
    body->AddForce(WeaponMath::Forward(own) * Current(SettingName::Speed) * body->Mass(), Engine::ForceMode::Impulse);
    body->AddTorque(WeaponMath::RandomInsideUnitSphere(), Engine::ForceMode::Impulse);
}

} // namespace Qorv
