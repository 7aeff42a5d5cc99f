#pragma once

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"

#include <string>
#include <vector>

namespace Engine {

/// A layer: its own state machine, the weight it starts with, and whether it asks for an IK pass.
struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    /// Index of the state it starts in (-1 only for a layer without states).
    int defaultState = -1;
    std::vector<AnimatorState> states;
    /// Tried before the playing state's own transitions.
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

} // namespace Engine
