#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Engine::UI {

/// The data every event handler gets: who it is about, and whether a handler used it.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    /// The selected object of the event system when the event was sent.
    Ref<SceneObject> selectedObject;
    /// Marks the event as used (handlers further up may look at it).
    void Use() { used = true; }
    bool Used() const { return used; }
    /// Clears the mark before the next handler call.
    void Reset() { used = false; }

private:
    bool used = false;
};

} // namespace Engine::UI
