#pragma once

#include "engine/Callbacks.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// A target of the aim assist. Members in slot order.
class IAimingTarget {
public:
    virtual ~IAimingTarget() = default;

    /// Called when the target goes: its unit died (Send) or it was destroyed.
    virtual Engine::Callbacks<>& OnDestroyEvent() = 0;
    virtual Engine::SceneObject* Transform() const = 0;
    virtual void Send() = 0;
};

} // namespace Qorv
