#pragma once

namespace Engine {

/// A behaviour on a collider's object (or on the object of the rigid body the collider belongs
/// to) that hears the pointer go down on that collider.
class IScenePointerDownHandler {
public:
    virtual ~IScenePointerDownHandler() = default;
    virtual void OnScenePointerDown() = 0;
};

} // namespace Engine
