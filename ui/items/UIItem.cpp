/*
 * Removes an item with its whole scene object; without a world it does nothing.
 */
#include "ui/items/UIItem.h"

#include "engine/World.h"

namespace Qorv::UI {

void UIItem::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::UI
