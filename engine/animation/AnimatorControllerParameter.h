#pragma once

#include "engine/EnumNames.h"

#include <cstdint>
#include <string>

namespace Engine {

/// Kinds of animator parameters (the numbers are those of the designer tools' files).
QORV_ENUM(AnimatorControllerParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9)

/// A parameter: its name, hash (Animator::StringToHash of the name), kind and starting value.
struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

} // namespace Engine
