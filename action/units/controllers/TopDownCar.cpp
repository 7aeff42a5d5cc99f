/*
 * Registers a vehicle's designer fields after those of the base; Init then overwrites the
 * designer's tank flag with its argument.
 */
#include "action/units/controllers/TopDownCar.h"

namespace Qorv {

void TopDownCar::DeclareFields(Engine::FieldVisitor& v) {
    PController::DeclareFields(v);
    QORV_FIELD(v, tank);
    QORV_FIELD(v, gravityMask);
    QORV_FIELD(v, steerWheels);
    QORV_FIELD(v, anglesRotation);
}

void TopDownCar::Init(bool value) {
    PController::Init(value);
    tank = value;
}

} // namespace Qorv
