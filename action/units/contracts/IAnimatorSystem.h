#pragma once

#include <glm/glm.hpp>

namespace Qorv {

class IUnitController;

/// A unit's animator system as its controller drives it: the controller hands itself over when it
/// first asks for the system, and a top-down unit passes its movement and aim straight on. The
/// component registers under the type name "AnimatorSystemBase", the name a controller adds it by.
class IAnimatorSystem {
public:
    virtual ~IAnimatorSystem() = default;

    /// The controller of the unit, stored by the controller itself.
    virtual void SetPController(IUnitController* controller) = 0;
    /// Initialises the parameter set for the top-down controller.
    virtual void InitSimple(IUnitController* controller) = 0;
    /// Movement direction (world) and animation speed.
    virtual void Move(glm::vec3 direction, float speed) = 0;
    /// The world point the unit aims at.
    virtual void Aim(glm::vec3 point) = 0;
};

} // namespace Qorv
