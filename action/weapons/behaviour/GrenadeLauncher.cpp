/*
 * Works in two steps: Prepare computes the arc, stores it and announces it, and Perform sends the
 * stored arc with the shell request. Perform reads the muzzle and aiming point afresh but not the
 * arc, so a move in between leaves the arc as prepared. Without any Prepare it sends the
 * constructor's twelve zero points.
 */
#include "action/weapons/behaviour/GrenadeLauncher.h"

#include "action/weapons/shells/BallisticAiming.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void GrenadeLauncher::Prepare() {
    Engine::SceneObject* point = Point();
    if (!point) return;
    const glm::vec3 origin = point->Position();
    const glm::vec3 aim = AimingPoint();
    BallisticAiming::GetBallisticTarget(origin, PointForward(), origin, aim, glm::distance(origin, aim), 70.0f,
                                        -20.0f, 12, trajectory);
    Event(Qorv::Message::WeaponPrepared, {trajectory});
}

void GrenadeLauncher::Perform() {
    AdvancePoint();
    Engine::Log::Info("Perform Grenade Launcher");
    Engine::SceneObject* point = Point();
    if (!point) return;
    Event(Qorv::Message::ShellRequest, {shellId, performerId, point->Position(), point->Rotation(), target.Get(),
                                        AimingPoint(), settings.Get(), team, trajectory});
}

} // namespace Qorv
