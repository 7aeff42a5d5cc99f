/*
 * Activates one randomly drawn object of the list and destroys the others through their world.
 */
#include "core/components/ActivateRandomObject.h"

#include "engine/Random.h"
#include "engine/World.h"

namespace Qorv {

void ActivateRandomObject::OnCreated() {
    if (objects.empty()) return;
    const int drawn = Engine::Random::Range(0, static_cast<int>(objects.size()));
    for (int i = static_cast<int>(objects.size()) - 1; i >= 0; --i) {
        Engine::SceneObject* object = objects[static_cast<size_t>(i)].Get();
        // When the drawn entry itself is null, no other object is activated instead.
        if (!object) continue;
        if (i == drawn) object->SetActive(true);
        else if (Engine::World* world = object->GetWorld()) world->Destroy(object);
    }
}

} // namespace Qorv
