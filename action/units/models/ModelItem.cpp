/*
 * Finds the item's skinned renderer and keeps it in skin; Init replaces whatever a designer set
 * there.
 */
#include "action/units/models/ModelItem.h"

#include "engine/SceneObject.h"

namespace Qorv {

void ModelItem::Init() {
    if (Owner()) skin.Reset(Owner()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true));
}

Engine::SkinnedMeshRenderer* ModelItem::Skin() {
    if (!skin.Get() && Owner()) skin.Reset(Owner()->GetComponent<Engine::SkinnedMeshRenderer>());
    return skin.Get();
}

} // namespace Qorv
