#include "action/units/controllers/TopDownCar.h"

namespace Qorv {

void TopDownCar::DeclareFields(Engine::FieldVisitor& v) {
    PController::DeclareFields(v);
    v.Field("tank", tank, false);
    v.Field("gravityMask", gravityMask, 0);
    v.Field("steerWheels", steerWheels);
    v.Field("anglesRotation", anglesRotation);
}

void TopDownCar::Init(bool value) {
    PController::Init(value);
    tank = value;
}

} // namespace Qorv
