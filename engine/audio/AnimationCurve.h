#pragma once

#include "engine/Fields.h"

#include <initializer_list>
#include <vector>

namespace Engine::Audio {

/// One key of a curve: a value at a time, with the slopes on either side.
struct Keyframe {
    /// Where the key sits on the curve's axis.
    float time = 0.0f;
    /// The curve's value there.
    float value = 0.0f;
    /// Slope arriving at the key.
    float inTangent = 0.0f;
    /// Slope leaving the key.
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;

    /// Written {"time": ..., "value": ..., "inTangent": ..., "outTangent": ...}.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, time);
        QORV_FIELD(v, value);
        QORV_FIELD(v, inTangent);
        QORV_FIELD(v, outTangent);
    }
};

/// A keyframed curve, kept as designer data: the audio source carries its distance curves so that
/// they can be copied from one source to another. Written {"keys": [{"time": ..., ...}, ...]}.
struct AnimationCurve {
    /// Keys in the order the designer gave them.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    /// A curve of these keys.
    AnimationCurve(std::initializer_list<Keyframe> list) : keys(list) {}

    bool operator==(const AnimationCurve&) const = default;

    /// Written {"keys": [...]}.
    void DeclareFields(FieldVisitor& v) { QORV_FIELD(v, keys); }
};

} // namespace Engine::Audio
