#pragma once

#include "engine/EnumNames.h"

namespace Engine {

/// The limbs inverse kinematics can place.
QORV_ENUM(AvatarIKGoal, int, LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3)

} // namespace Engine
