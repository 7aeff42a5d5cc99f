#pragma once

namespace Engine {

/// Asked, once per update and layer that asks for an IK pass, to place the IK goals of the animator
/// on its object.
class IAnimatorIKReceiver {
public:
    virtual ~IAnimatorIKReceiver() = default;
    virtual void OnIKPass(int layerIndex) = 0;
};

} // namespace Engine
