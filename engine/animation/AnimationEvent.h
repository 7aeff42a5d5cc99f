#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A named call placed at a time of a clip; the animator hands it to the behaviours of its object.
struct AnimationEvent {
    /// Name of the function the receivers run ("PlayFootStepAudio").
    std::string functionName;
    /// Seconds into the clip.
    float time = 0.0f;
    /// Arguments the receiver may read.
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
};

} // namespace Engine
