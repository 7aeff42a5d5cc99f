#pragma once

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// A target of the aim assist. Members in slot order.
class IAimingTarget {
public:
    virtual ~IAimingTarget() = default;

    virtual std::function<void()> OnDestroyEvent() const = 0;
    virtual void SetOnDestroyEvent(std::function<void()> value) = 0;
    virtual Engine::SceneObject* Transform() const = 0;
    virtual void Send() = 0;
};

} // namespace Qorv
