#pragma once

#include "engine/animation/AnimatorStateTransition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A state: the clip it plays (-1: none, which runs as a one-second pose), its speed and tag, and its
/// outgoing transitions in the order they are tried.
struct AnimatorState {
    std::string name;
    int32_t nameHash = 0;
    /// Hash of "Layer.State".
    int32_t fullPathHash = 0;
    std::string tag;
    int clip = -1;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    /// Type names of the state behaviours each animator makes for the state (all registered).
    std::vector<std::string> behaviours;
};

} // namespace Engine
