/*
 * Projects the part's local Euler angles onto axis, which must have unit length: with (0,1,0),
 * angles (10,40,5) become (0,40,0).
 */
#include "action/weapons/aiming/AimingSystemBase.h"

#include "action/weapons/aiming/AimMath.h"

namespace Qorv {

void AimingSystemBase::ConstrainToAxis() {
    Engine::SceneObject* part = obj.Get();
    if (!part) return;
    const glm::vec3 angles = AimMath::EulerAngles(part->LocalRotation());
    part->SetLocalRotation(AimMath::FromEuler(axis * glm::dot(angles, axis)));
}

} // namespace Qorv
