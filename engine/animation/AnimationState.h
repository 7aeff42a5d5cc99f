#pragma once

#include <string>

namespace Engine {

class Animation;

/// One clip of a clip player as it plays: its time, speed, weight and layer.
struct AnimationState {
    std::string name;
    /// Seconds of the clip.
    float length = 0.0f;
    bool loop = false;
    /// Seconds played (for a loop: of the current loop).
    float time = 0.0f;
    /// Multiplier of time (negative counts as 0).
    float speed = 1.0f;
    /// Share of the pose in [0, 1]; cross-fades move it.
    float weight = 0.0f;
    /// Playing.
    bool enabled = false;
    /// States of one layer replace each other; states of other layers play on.
    int layer = 0;
    /// time / length (0 for a clip of no length).
    float NormalizedTime() const { return length > 0.0f ? time / length : 0.0f; }

private:
    friend class Animation;
    float targetWeight = 0.0f;
    // Weight per second towards the target (0: none).
    float fadeRate = 0.0f;
};

} // namespace Engine
