#pragma once

#include "engine/Fields.h"
#include "engine/audio/AnimationCurve.h"

#include <vector>

namespace Engine::UI {

/// An easing curve: keys (time, value, slopes) joined by cubic Hermite segments, as designers edit
/// them. It shares its keys' form with the audio source's curves ({"keys": [{"time": ...,
/// "value": ..., "inTangent": ..., "outTangent": ...}, ...]}). Before the first key it holds the
/// first value, after the last the last; keys are expected in ascending time. A segment with a
/// slope that is not finite steps (holds its first value to its end).
struct EasingCurve {
    /// Keys in ascending time.
    std::vector<Audio::Keyframe> keys;

    EasingCurve() = default;
    /// A curve of these keys.
    EasingCurve(std::initializer_list<Audio::Keyframe> list) : keys(list) {}

    bool operator==(const EasingCurve&) const = default;

    /// The straight line from (t0, v0) to (t1, v1); the default of 0 to 1 is the identity on [0, 1].
    static EasingCurve Linear(float t0 = 0.0f, float v0 = 0.0f, float t1 = 1.0f, float v1 = 1.0f);
    /// Slow at both ends (flat slopes) from (t0, v0) to (t1, v1).
    static EasingCurve EaseInOut(float t0 = 0.0f, float v0 = 0.0f, float t1 = 1.0f, float v1 = 1.0f);

    /// The curve's value at time. No keys give 0; a time that is not a number gives the first value.
    float Evaluate(float time) const;

    /// Written {"keys": [...]}.
    void DeclareFields(FieldVisitor& v) { QORV_FIELD(v, keys); }
};

} // namespace Engine::UI
