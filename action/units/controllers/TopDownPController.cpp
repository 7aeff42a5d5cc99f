/*
 * Moves a unit's body by velocity and lets a separate carrier object trail it with the visible
 * model, which smooths what the player sees. Each frame runs the base's FrameStep, then Move, then
 * the animator calls; these read the movement and velocity that Move has just filled, so the order
 * matters. OnStarted makes the carrier beforehand, since Move only shifts one that exists.
 */
#include "action/units/controllers/TopDownPController.h"

#include "action/units/ActionLayers.h"
#include "action/units/contracts/IAnimatorSystem.h"
#include "action/weapons/contracts/IColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Qorv {

namespace {

// Radius of the local unit's obstacle sphere.
constexpr float ObstacleRadius = 3.5f;
// Rate at which the model's carrier closes on the body.
constexpr float FollowRate = 5.0f;
// Highest animation speed of a unit slowed below its minimum speed.
constexpr float SlowedAnimationSpeed = 0.4f;

} // namespace

void TopDownPController::DeclareFields(Engine::FieldVisitor& v) {
    PController::DeclareFields(v);
    QORV_FIELD(v, direction);
    QORV_FIELD(v, interpolator);
}

Engine::SceneObject* TopDownPController::Model() {
    IColliderInfo* info = ColliderInfo();
    return info ? info->Model() : nullptr;
}

Engine::SceneObject* TopDownPController::Interpolator() {
    // A carrier set by the designer or made earlier is returned as it is, with no model attached
    // and no obstacle sphere added.
    if (Engine::SceneObject* existing = interpolator.Get()) return existing;
    Engine::SceneObject* carrier = GetWorld()->CreateObject("interpolator");
    carrier->SetPosition(Owner()->Position());
    if (Engine::SceneObject* model = Model()) {
        // Parent first: the local position counts from the carrier, so zero then puts the model
        // exactly on it.
        model->SetParent(carrier);
        model->SetLocalPosition(glm::vec3(0.0f));
    }
    if (IsMine()) {
        carrier->AddComponent<Engine::SphereCollider>()->SetRadius(ObstacleRadius);
        carrier->SetLayer(NameToLayer("PlayerObstacle"));
    }
    interpolator.Reset(carrier);
    return carrier;
}

void TopDownPController::OnStarted() {
    if (!direction.Get()) direction.Reset(Owner());
    if (auto* body = Owner()->GetComponent<Engine::Rigidbody>()) rigidbody.Reset(body);
    Engine::SceneObject* carrier = Interpolator();
    // A carrier that already existed may stand elsewhere; placing it on the unit starts the
    // following without a gap.
    carrier->SetPosition(Owner()->Position());
    interpolatorPosition = carrier->Position();
    Engine::SceneObject* model = Model();
    if (auto* animator = model ? model->GetComponent<IAnimatorSystem>() : nullptr) {
        animator->SetPController(this);
        animator->InitSimple(this);
    }
    PController::OnStarted();
}

void TopDownPController::Move(float deltaTime) {
    PController::CalculateMovement();
    movement.y = 0.0f;
    // The height part is overwritten with 0 on each frame, so no fall can build up; this goes with
    // the empty Gravity below.
    if (Engine::Rigidbody* body = rigidbody.Get()) body->SetVelocity(glm::vec3(movement.x, 0.0f, movement.z));
    // The share of the gap closed in this frame: at 0.02 s it is 0.1, so a gap of 2 shrinks to
    // 1.8. Only x and z follow; the carrier keeps the height it had at the start.
    const float t = deltaTime * FollowRate;
    interpolatorPosition.x += (position.x - interpolatorPosition.x) * t;
    interpolatorPosition.z += (position.z - interpolatorPosition.z) * t;
    if (Engine::SceneObject* carrier = interpolator.Get()) carrier->SetPosition(interpolatorPosition);
    velocity.x = movement.x;
    velocity.z = movement.z;
}

void TopDownPController::Gravity(float) {}

void TopDownPController::OnFrame() {
    FrameStep();
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    Move(dt);
    Gravity(dt);
    const float strength = axis.x * axis.x + axis.z * axis.z;
    // Never cleared here, so after the first input the animation speed stays 1 at normal speed
    // even with the stick at rest.
    if (strength > 0.0f) started = true;
    const Clamper& setting = SpeedSetting();
    // A current speed below the minimum marks a slowed unit. Its animation follows the squared
    // stick: a lean of 0.5 gives 0.25, a full lean is cut from 1 to 0.4, and rest gives 0.
    const float animationSpeed = setting.current < setting.min ? std::min(strength, SlowedAnimationSpeed)
                                                               : (started ? 1.0f : 0.0f);
    IAnimatorSystem* animator = AnimatorSystem();
    if (animator) animator->Move(movement, animationSpeed);
    // A standing unit keeps its last aim; otherwise the aim would fall onto its own position and
    // leave no direction to face.
    if (velocity.x != 0.0f || velocity.z != 0.0f) {
        // One second ahead on the present course: at x 1 with velocity 3 the aim is x 4.
        aim.x = position.x + velocity.x;
        aim.z = position.z + velocity.z;
        if (animator) animator->Aim(aim);
    }
}

void TopDownPController::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::Input, this);
    // The carrier is an object of its own in the world, not a child of the unit, so it has to be
    // removed explicitly.
    if (Engine::SceneObject* carrier = interpolator.Get()) GetWorld()->Destroy(carrier);
    PController::OnDestroyed();
}

} // namespace Qorv
