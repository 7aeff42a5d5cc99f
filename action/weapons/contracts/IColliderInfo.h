#pragma once

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// A band unit's collider record as its controller reads it: the object that carries the unit's
/// visible model (made from its template on first read), or nullptr.
class IColliderInfo {
public:
    virtual ~IColliderInfo() = default;

    virtual Engine::SceneObject* Model() = 0;
};

} // namespace Qorv
