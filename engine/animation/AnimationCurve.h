#pragma once

#include "engine/EnumNames.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

/// What a clip's curve moves on the animator's own object.
QORV_ENUM(AnimatedProperty, int, Scale = 0, Angle = 1)

/// A curve of a clip: keys (x = seconds into the clip, y = value), sorted by time, read with
/// straight lines between keys and held before the first and after the last. Scale is the object's
/// uniform local scale; Angle its local turn about z in degrees.
struct AnimationCurve {
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<glm::vec2> keys;
    /// The value at a time of the clip (0 for a curve without keys).
    float Evaluate(float time) const;
};

} // namespace Engine
