#pragma once

#include "action/units/controllers/PController.h"

#include <vector>

namespace Qorv {

/// The controller of tank units. It keeps a vehicle's designer data (tank flag, ground mask,
/// steering wheels, rotation angles); its frame step is the base one, so it does not move by
/// itself. Designer fields, after the base's: "tank", "gravityMask", "steerWheels",
/// "anglesRotation".
class TopDownCar : public PController {
public:
    void DeclareFields(Engine::FieldVisitor& v);

    bool tank = false;
    int gravityMask = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> steerWheels;
    glm::vec3 anglesRotation{0.0f};

    /// The base's, then the tank flag is kept.
    void Init(bool value) override;
};

} // namespace Qorv
