/*
 * Builds two-key curves and evaluates a curve by finding the segment around a time, then blending
 * its end values and slopes.
 */
#include "engine/ui/EasingCurve.h"

#include <cmath>

namespace Engine::UI {

EasingCurve EasingCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no defined slope; 0 avoids dividing by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return EasingCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

EasingCurve EasingCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return EasingCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

float EasingCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (std::isnan(time) || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time now lies strictly between the first and last key, so the search stops at a valid
    // index with a key before it.
    size_t i = 1;
    while (i < keys.size() && keys[i].time < time) ++i;
    const Audio::Keyframe& a = keys[i - 1];
    const Audio::Keyframe& b = keys[i];
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis; the slopes are per unit of time, so they scale with the segment's length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // The default EaseInOut at 0.25 gives 0.15625: its slopes and first value are 0, which leaves
    // only h01.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Engine::UI
