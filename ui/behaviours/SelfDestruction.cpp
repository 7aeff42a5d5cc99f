/*
 * Schedules the destruction once, at start; a negative or NaN delay counts as 0, and without a
 * world nothing happens.
 */
#include "ui/behaviours/SelfDestruction.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::UI {

void SelfDestruction::OnStarted() {
    Engine::SceneObject* object = Owner();
    Engine::World* world = object ? object->GetWorld() : nullptr;
    if (world) world->Destroy(object, delay > 0.0f ? static_cast<double>(delay) : 0.0);
}

} // namespace Qorv::UI
