/*
 * Holds what the kinds of shell share: Init stores the flight data, and Steer turns and pushes the
 * body using the settings Init received. Init has to run before Steer, which does nothing while
 * the body or its scene object is missing.
 */
#include "action/weapons/shells/Shell.h"

#include "action/weapons/WeaponMath.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Qorv {

namespace {

// The rotation that turns +Z along direction, +Y as upright as it allows.
glm::quat LookRotation(glm::vec3 direction) {
    // The direction must not be zero, since normalizing it would divide by zero; Steer checks this
    // before calling.
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Near the vertical the cross product with +Y shrinks towards zero and gives no usable right
    // axis, so +Z stands in.
    if (std::abs(glm::dot(forward, up)) > 0.999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

} // namespace

void Shell::Init(Engine::Rigidbody* newRigidbody, Engine::SceneObject* newTarget, glm::vec3 newPoint,
                 std::vector<glm::vec3> newTrajectory, Settings* newSettings) {
    rigidbody.Reset(newRigidbody);
    target.Reset(newTarget);
    point = newPoint;
    trajectory = std::move(newTrajectory);
    settings.Reset(newSettings);
    // The scene object comes from the body, so without a body both are null.
    transform.Reset(newRigidbody ? newRigidbody->Owner() : nullptr);
    const std::string bodyName = newRigidbody ? newRigidbody->Owner()->Name() : std::string("null");
    const std::string targetName = newTarget ? newTarget->Name() : std::string("null");
    Engine::Log::Info(bodyName + " Init: " + ExtensionMethods::FormatString("[" + targetName + "]", "color:red"));
}

float Shell::Current(SettingName name) const { return settings ? settings->Item(name)->current : 0.0f; }

void Shell::Steer(glm::vec3 direction, float stepSeconds) {
    Engine::Rigidbody* body = rigidbody.Get();
    Engine::SceneObject* own = transform.Get();
    if (!body || !own) return;
    // Without a usable direction the turn is skipped but the thrust below still applies.
    if (glm::dot(direction, direction) > 1e-12f) {
        // The share is a part of the remaining angle, not a fixed angle: a step of 0.02 with
        // AngularSpeed 5 turns a tenth of the way. The upper limit of 1 stops a long step from
        // overshooting.
        const float share = std::clamp(stepSeconds * Current(SettingName::AngularSpeed), 0.0f, 1.0f);
        body->MoveRotation(glm::slerp(own->Rotation(), LookRotation(direction), share));
    }
    body->AddForce(own->Rotation() * glm::vec3(0.0f, 0.0f, Current(SettingName::Speed)));
}

} // namespace Qorv
