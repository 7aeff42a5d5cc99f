/*
 * Forwards the on/off state to the mark's toggle and destroys its owner through the world, each
 * only when present.
 */
#include "editions/shooter/battle/windows/ItemFrag.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::UI {

void ItemFrag::On(bool on) {
    if (Engine::UI::Toggle* mark = toggle.Get()) mark->SetIsOn(on);
}

void ItemFrag::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
