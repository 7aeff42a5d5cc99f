#pragma once

#include "action/weapons/contracts/IAimer.h"
#include "action/weapons/contracts/IAimingTarget.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"

#include <glm/glm.hpp>

namespace Qorv {

/// The aim assist of the first-person camera: Check locks onto the registered aiming target
/// nearest the centre of the view (at least MinDistance away, under LockAngle off centre, in clear
/// sight on mask); while locked, Step pulls the camera (pitch) and the body (yaw) onto it and
/// drops the lock once the target is ReleaseAngle or more off centre or out of sight. A locked
/// target whose OnDestroyEvent fires (its unit died or it was destroyed) is dropped too.
///
/// A plain object held by the camera; root and camera are held weakly.
class AutoAimer {
public:
    /// Targets nearer than this are never locked.
    static constexpr float MinDistance = 10.0f;
    /// Candidates lie under this many degrees off the view's centre.
    static constexpr float LockAngle = 4.0f;
    /// A lock ends at this many degrees off centre.
    static constexpr float ReleaseAngle = 6.0f;
    /// Turn rate factor of Step.
    static constexpr float TurnSpeed = 4.0f;

    AutoAimer() = default;
    AutoAimer(const AutoAimer&) = delete;
    AutoAimer& operator=(const AutoAimer&) = delete;

    /// Layers that block the line of sight (designer).
    int mask = Engine::DefaultRaycastLayers;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, mask); }

    /// The body that turns about up and the camera that turns about its right axis.
    void Init(Engine::SceneObject* root, Engine::SceneObject* camera);
    /// Looks for a target to lock, only while not locked.
    void Check();
    /// Turns towards the locked target (aimed recoil higher) and drops it when it left the cone or
    /// sight; always gives (0, 0).
    glm::vec2 Step(float recoil);

    IAimingTarget* Target() const { return target.Get(); }
    /// Leaves the old target's OnDestroyEvent, locks the new one (nullptr unlocks).
    void SetTarget(IAimingTarget* value);
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

private:
    // True when something on mask lies between the camera and the point.
    bool Blocked(glm::vec3 from, glm::vec3 to) const;
    // The targets service, found at first need.
    IAimer* Targets();

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::SceneObject> camera;
    Engine::Ref<IAimingTarget> target;
    Engine::Ref<IAimer> targets;
    bool active = false;
    // Ends the lock when the locked target goes; leaves the target with the aimer.
    Engine::Connection targetGone;
};

} // namespace Qorv
