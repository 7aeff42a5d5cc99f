/*
 * Keeps one playback state per named clip and moves its time and weight forward once per frame.
 * Play and CrossFade only set the enabled flag, target weight and fade rate; the late-frame hook
 * then calls Advance, which does the actual stepping and switches finished clips off. Layers are
 * independent: starting a clip touches only states that share its layer. States are looked up by
 * name and never removed, so stopping one just resets it.
 */
#include "engine/animation/Animation.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Animation::OnCreated() {
    for (const ClipRecord& r : clips) {
        if (r.name.empty()) {
            Log::Error("[Animation] " + Name() + ": a clip without a name is left out", this);
            continue;
        }
        AddClip(r.name, r.length, r.loop);
    }
}

void Animation::OnEnabled() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

// Replacing a clip changes only its length and loop flag, so one that is playing keeps its time,
// weight and layer. When a name is repeated in the designer list, the last entry wins.
void Animation::AddClip(std::string name, float length, bool loop) {
    const float kept = std::isfinite(length) ? std::max(0.0f, length) : 0.0f;
    if (AnimationState* existing = State(name)) {
        existing->length = kept;
        existing->loop = loop;
        return;
    }
    AnimationState state;
    state.name = std::move(name);
    state.length = kept;
    state.loop = loop;
    // Growing the vector may move every state, which is why pointers from State() do not outlive
    // this call.
    states.push_back(std::move(state));
}

AnimationState* Animation::State(std::string_view name) {
    for (AnimationState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationState* Animation::State(std::string_view name) const {
    return const_cast<Animation*>(this)->State(name);
}

bool Animation::Known(std::string_view name, const AnimationState* state) {
    if (state) return true;
    if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
        reported.emplace_back(name);
        Log::Warning("[Animation] " + Name() + ": no clip '" + std::string(name) + "'", this);
    }
    return false;
}

bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::Play(std::string_view name) {
    AnimationState* target = State(name);
    if (!Known(name, target)) return false;
    for (AnimationState& s : states) {
        if (&s == target || s.layer != target->layer) continue;
        s.enabled = false;
        s.weight = s.targetWeight = s.fadeRate = 0.0f;
        s.time = 0.0f;
    }
    // Only a stopped clip rewinds; one caught halfway through a fade-out keeps its time and jumps
    // to full weight.
    if (!target->enabled) target->time = 0.0f;
    target->enabled = true;
    target->weight = target->targetWeight = 1.0f;
    target->fadeRate = 0.0f;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    if (!std::isfinite(fadeLength) || fadeLength <= 0.0f) {
        Play(name);
        return;
    }
    AnimationState* target = State(name);
    if (!Known(name, target)) return;
    // The rate is for a full 0 to 1 change, so a clip already at weight 0.4 reaches 1 after 60% of
    // fadeLength.
    const float rate = 1.0f / fadeLength;
    for (AnimationState& s : states) {
        if (&s == target || s.layer != target->layer || !s.enabled) continue;
        s.targetWeight = 0.0f;
        s.fadeRate = rate;
    }
    // A clip still fading out is turned around from its current time and weight, which avoids a
    // visible jump.
    if (!target->enabled) {
        target->time = 0.0f;
        target->weight = 0.0f;
    }
    target->enabled = true;
    target->targetWeight = 1.0f;
    target->fadeRate = rate;
}

void Animation::Stop() {
    for (AnimationState& s : states) Stop(s.name);
}

void Animation::Stop(std::string_view name) {
    AnimationState* s = State(name);
    if (!s) return;
    s->enabled = false;
    s->time = s->weight = s->targetWeight = s->fadeRate = 0.0f;
}

bool Animation::IsPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = State(name);
    return s && s->enabled;
}

void Animation::OnLateFrame() { Advance(static_cast<float>(GetWorld()->GetTime().deltaTime)); }

void Animation::Advance(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    for (AnimationState& s : states) {
        if (!s.enabled) continue;
        // A negative or non-finite speed counts as 0: the clip holds its time while its fade still
        // runs.
        s.time += dt * (std::isfinite(s.speed) ? std::max(0.0f, s.speed) : 0.0f);
        // A looping clip keeps the overshoot: with length 1, time 0.9 and a step of 0.25 it lands
        // on 0.15. Zero length is handled first because fmod by 0 gives NaN.
        if (s.length <= 0.0f) s.time = 0.0f;
        else if (s.loop) s.time = std::fmod(s.time, s.length);
        if (s.fadeRate > 0.0f) {
            const float step = s.fadeRate * dt;
            // Clamping to the target makes the weight land on it exactly, so the equality tests
            // below are reliable. With rate 2 and dt 0.1 each step is 0.2.
            s.weight = s.targetWeight > s.weight ? std::min(s.targetWeight, s.weight + step)
                                                 : std::max(s.targetWeight, s.weight - step);
            if (s.weight == s.targetWeight) s.fadeRate = 0.0f;
        }
        // A clip that does not loop ends at its end; a faded-out one when its weight is gone.
        if ((!s.loop && s.time >= s.length) || (s.targetWeight == 0.0f && s.weight == 0.0f)) Stop(s.name);
    }
}

} // namespace Engine
