#pragma once

#include "engine/animation/AnimatorCondition.h"

#include <vector>

namespace Engine {

/// A transition to the state of index `destination` of the same layer. It is taken when every
/// condition holds and, with an exit time, in the update in which the source state's normalized
/// time reaches exitTime (below 1: at that fraction of every loop; from 1 on: once that far).
struct AnimatorStateTransition {
    int destination = -1;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    /// Seconds of the cross-fade (0: the destination takes over at once).
    float duration = 0.0f;
    /// Any-state transitions only: may restart the state that is playing.
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
};

} // namespace Engine
