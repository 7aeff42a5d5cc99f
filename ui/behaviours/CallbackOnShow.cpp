#include "ui/behaviours/CallbackOnShow.h"

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void CallbackOnShow::OnEnabled() {
    // Taken first: the callback may store a new one, or destroy this object.
    std::function<void()> callback = std::move(action);
    action = nullptr;
    Engine::Ref<CallbackOnShow> self(this);
    if (callback) callback();
    if (CallbackOnShow* alive = self.Get())
        if (Engine::SceneObject* object = alive->Owner()) object->SetActive(false);
}

} // namespace Qorv::UI
