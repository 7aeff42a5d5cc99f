/*
 * Picks the candidate closest to the view's centre and turns the camera and body towards it by a
 * fraction of the way per call. Init must come first: without a camera, Check and Step turn
 * nothing and lock nothing. Check hands its winner to SetTarget, which sets the active flag and
 * watches for the target's end; Step turns first, then tests cone and sight, and unlocks through
 * the same SetTarget.
 */
#include "action/weapons/aiming/AutoAimer.h"

#include "action/weapons/aiming/AimMath.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Qorv {

void AutoAimer::Init(Engine::SceneObject* rootObject, Engine::SceneObject* cameraObject) {
    root.Reset(rootObject);
    camera.Reset(cameraObject);
}

IAimer* AutoAimer::Targets() {
    // Looked up again whenever the handle is empty, so a service that appears late is still found.
    if (!targets) targets.Reset(ExtensionsBase::Instance<IAimer>(Qorv::StaticType::AutoAimerContainer));
    return targets.Get();
}

bool AutoAimer::Blocked(glm::vec3 from, glm::vec3 to) const {
    Engine::RaycastHit hit;
    return Engine::Physics::Linecast(from, to, hit, mask);
}

void AutoAimer::Check() {
    if (active) return;
    Engine::SceneObject* view = camera.Get();
    IAimer* service = Targets();
    if (!view || !service) return;
    const glm::vec3 eye = view->Position();
    const glm::vec3 forward = AimMath::Forward(view->Rotation());
    IAimingTarget* best = nullptr;
    // Starting at the limit makes it exclusive: a candidate at 4.0 degrees is passed over, one at
    // 3.5 is taken, and a later one at 2 replaces it.
    float bestAngle = LockAngle;
    for (IAimingTarget* candidate : service->Targets()) {
        Engine::SceneObject* place = candidate->Transform();
        if (!place) continue;
        const glm::vec3 position = place->Position();
        if (glm::distance(eye, position) < MinDistance) continue;
        if (Blocked(eye, position)) continue;
        const float angle = AimMath::Angle(forward, position - eye);
        // Strictly smaller: the earlier of two equal candidates wins.
        if (angle < bestAngle) {
            bestAngle = angle;
            best = candidate;
        }
    }
    if (best) SetTarget(best);
}

glm::vec2 AutoAimer::Step(float recoil) {
    IAimingTarget* locked = target.Get();
    Engine::SceneObject* view = camera.Get();
    Engine::SceneObject* place = locked ? locked->Transform() : nullptr;
    if (!locked || !view || !place) {
        // Only a vanished target clears the active flag here; a missing camera or target transform
        // skips the turn and keeps the lock.
        if (active && !locked) SetTarget(nullptr);
        return glm::vec2(0.0f);
    }
    // A frame of 0.02 s gives t = 0.08, about a twelfth of the remaining turn, so the motion slows
    // as it nears the target.
    const float t = static_cast<float>(Engine::Time::DeltaTime()) * TurnSpeed;
    const glm::vec3 aim = place->Position() + glm::vec3(0.0f, recoil, 0.0f);
    const glm::quat look = AimMath::LookRotation(aim - view->Position());

    view->SetRotation(AimMath::Lerp(view->Rotation(), look, t));
    // The world turn above also brings in yaw and roll; keeping only local x leaves yaw to the
    // body.
    const glm::vec3 viewAngles = AimMath::EulerAngles(view->LocalRotation());
    view->SetLocalRotation(AimMath::FromEuler({viewAngles.x, 0.0f, 0.0f}));

    if (Engine::SceneObject* body = root.Get()) {
        body->SetRotation(AimMath::Lerp(body->Rotation(), look, t));
        const glm::vec3 bodyAngles = AimMath::EulerAngles(body->LocalRotation());
        body->SetLocalRotation(AimMath::FromEuler({0.0f, bodyAngles.y, 0.0f}));
    }

    // Read again after both turns, since turning the body can carry the camera along. The test
    // uses the target's own position, without recoil, and ReleaseAngle is wider than LockAngle, so
    // a target at 5 degrees keeps its lock but could not gain one.
    const glm::vec3 eye = view->Position();
    const glm::vec3 position = place->Position();
    if (AimMath::Angle(AimMath::Forward(view->Rotation()), position - eye) >= ReleaseAngle || Blocked(eye, position))
        SetTarget(nullptr);
    return glm::vec2(0.0f);
}

void AutoAimer::SetTarget(IAimingTarget* value) {
    // Disconnected first, so the old target's end can no longer reach the new lock.
    targetGone.Disconnect();
    target.Reset(value);
    // A target that is not an engine object cannot be watched and is not locked.
    IAimingTarget* locked = target.Get();
    active = locked != nullptr;
    if (!locked) return;
    // The connection goes with the aimer, so the handler never outlives it.
    targetGone = locked->OnDestroyEvent().Connect([this, locked] {
        if (target.Get() == locked) SetTarget(nullptr);
    });
}

} // namespace Qorv
