#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"

#include <string>
#include <vector>

namespace Engine {

/// A clip as the headless animator sees it: a length, looping, its events and the curves that move
/// its object's own transform (nothing is skinned).
struct AnimationClip {
    std::string name;
    /// Seconds (0 for a clip that is a single pose).
    float length = 0.0f;
    bool loop = false;
    /// Sorted by time, each within [0, length].
    std::vector<AnimationEvent> events;
    /// At most one per property.
    std::vector<AnimationCurve> curves;
};

} // namespace Engine
