/*
 * Leaves the countdown to the world; with no world, nothing is scheduled.
 */
#include "core/components/DestroyByTimer.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv {

void DestroyByTimer::OnStarted() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner(), timer);
}

} // namespace Qorv
