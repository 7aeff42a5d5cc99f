/*
 * Advances the muzzle, then sends one ShellRequest carrying the point's pose, target, aiming
 * point, settings and team; without a muzzle point nothing is sent.
 */
#include "action/weapons/behaviour/ShellWeapon.h"

#include "core/contracts/IMainCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Settings.h"
#include "engine/SceneObject.h"

namespace Qorv {

void ShellWeapon::Perform() {
    AdvancePoint();
    Engine::SceneObject* point = Point();
    if (!point) return;
    Event(Qorv::Message::ShellRequest, {shellId, performerId, point->Position(), point->Rotation(), target.Get(),
                                        AimingPoint(), settings.Get(), team});
}

} // namespace Qorv
