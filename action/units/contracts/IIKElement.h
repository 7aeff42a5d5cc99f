#pragma once

#include "action/units/contracts/IKType.h"

namespace Engine {
class Animator;
}

namespace Qorv {

/// One inverse-kinematics goal of a model, kept as data for the animator. Members in slot order.
class IIKElement {
public:
    virtual ~IIKElement() = default;

    virtual bool Active() const = 0;
    virtual void SetActive(bool value) = 0;
    /// The limb moved: left foot 0, right foot 1, left hand 2, right hand 3.
    virtual int Goal() const = 0;
    virtual IKType Type() const = 0;
    virtual void Enable(Engine::Animator* animator, bool value) = 0;
};

} // namespace Qorv
