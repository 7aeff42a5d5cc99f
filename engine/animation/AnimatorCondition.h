#pragma once

#include "engine/EnumNames.h"

namespace Engine {

/// How a transition condition tests its parameter: If / IfNot for bools and triggers (a trigger
/// takes If only), Greater / Less for floats and ints, Equals / NotEqual for ints.
QORV_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

/// One test of a transition, on the parameter of index `parameter`.
struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

} // namespace Engine
