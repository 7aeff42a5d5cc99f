/*
 * Pairs a name with a body part's object, which Activate looks up through its reference and checks
 * on each call.
 */
#include "action/units/customization/CustomizationItem.h"

#include "engine/SceneObject.h"

namespace Qorv {

CustomizationItem::CustomizationItem(std::string name, Engine::SceneObject* transform)
    : name(std::move(name)), transform(transform) {}

void CustomizationItem::Activate(bool value) {
    if (Engine::SceneObject* part = transform.Get()) part->SetActive(value);
}

} // namespace Qorv
