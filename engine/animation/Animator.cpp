/*
 * Plays a layered state machine from a shared, read-only controller, keeping what changes
 * (parameter values, play times, weights, fades) in vectors that Reset builds in the controller's
 * order, so one index serves both sides. Update first moves the layers and poses the object,
 * collecting passed events in raised and enters and exits in stateChanges; after that it calls
 * out, in the order IK passes, state behaviours, events. Those calls may reset or destroy the
 * animator, so queues are swapped out before use, the controller is held by a shared pointer and a
 * Ref to the animator is tested after each call.
 */
#include "engine/animation/Animator.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdater.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Most loops of one clip counted in one update: a huge step (a stalled frame) cannot spin.
constexpr double kMaxLoopsPerUpdate = 64.0;

// Any non-finite value gives 0, positive infinity included, so a weight is a number in [0, 1]
// whatever the caller passes.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Keeps the index inside the four-element IK arrays: a goal outside 0 to 3 shares slot 3.
size_t GoalIndex(AvatarIKGoal goal) {
    const int i = static_cast<int>(goal);
    return (i >= 0 && i < 4) ? static_cast<size_t>(i) : 3u;
}

} // namespace

Animator::Animator() {
    // The quaternion constructor takes w first, so this is the identity: a goal that was never set
    // reads as no turn.
    ikRotations.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Animator::~Animator() = default;

void Animator::OnCreated() {
    // A controller set from memory before creation wins over the path field.
    if (!controller && !controllerPath.empty()) SetControllerPath(controllerPath);
}

void Animator::OnEnabled() {
    if (World* world = GetWorld()) AnimatorUpdater::Of(*world).Add(*this);
}

void Animator::OnDisabled() {
    // Runs the full reset, so the enters of the default states are queued again and wait for the
    // next Update.
    if (!keepAnimatorStateOnDisable) Reset();
}

void Animator::SetControllerPath(std::string path) {
    // The path is kept even when the load fails; the animator then has a null controller and
    // Update does nothing.
    controllerPath = std::move(path);
    if (controllerPath.empty()) {
        SetController(nullptr);
        return;
    }
    auto loaded = AnimatorController::Load(controllerPath);
    if (!loaded)
        Log::Error("[Animator] " + Name() + ": the controller '" + controllerPath + "' cannot be loaded; none is played",
                   this);
    SetController(std::move(loaded));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    // Reset must follow the assignment, since it sizes the runtime vectors from the new
    // controller. It runs even when the same controller is set again, which restarts it.
    controller = std::move(value);
    Reset();
}

// Rebuilds the runtime state from the controller's defaults. Without a controller the vectors stay
// empty, so LayerCount() is 0 and layer indices fail LayerValid before the null controller is
// read. Speed, IK data and the set of reported warnings are left as they are.
void Animator::Reset() {
    values.clear();
    layers.clear();
    raised.clear();
    stateChanges.clear();
    stateBehaviours.clear();
    if (!controller) return;
    // One value per parameter in the controller's order: the index that FindParameter gives is
    // used directly on values.
    for (const AnimatorControllerParameter& p : controller->Parameters()) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values.push_back(v);
    }
    for (const AnimatorControllerLayer& l : controller->Layers()) {
        LayerRuntime runtime;
        runtime.current.state = l.defaultState;
        runtime.weight = l.defaultWeight;
        layers.push_back(runtime);
        // A list is added for each state, even one without behaviours, so that layer and state
        // indices address stateBehaviours directly.
        auto& perState = stateBehaviours.emplace_back();
        for (const AnimatorState& state : l.states) {
            auto& made = perState.emplace_back();
            for (const std::string& type : state.behaviours)
                if (auto behaviour = StateMachineBehaviourRegistry::Create(type)) made.push_back(std::move(behaviour));
        }
    }
    // Starting in a default state counts as entering it. Nothing is called here; the enters are
    // told at the end of the next Update.
    for (size_t l = 0; l < layers.size(); ++l)
        if (layers[l].current.state >= 0) QueueStateChange(static_cast<int>(l), layers[l].current.state, true);
}

void Animator::QueueStateChange(int layer, int state, bool enter) {
    // A state of -1 means none and is dropped here, so callers may pass the next state of a layer
    // that is not fading.
    if (layer < 0 || state < 0 || static_cast<size_t>(layer) >= stateBehaviours.size()) return;
    const auto& perState = stateBehaviours[static_cast<size_t>(layer)];
    if (static_cast<size_t>(state) >= perState.size() || perState[static_cast<size_t>(state)].empty()) return;
    stateChanges.push_back({layer, state, enter});
}

bool Animator::DeliverStateChanges() {
    Ref<Animator> self(this);
    std::vector<StateChange> batch;
    // Swapped out because a callback may call Play and queue more changes; those wait for the next
    // Update instead of growing the list being walked.
    batch.swap(stateChanges);
    const std::shared_ptr<const AnimatorController> keep = controller;
    for (const StateChange& change : batch) {
        // A behaviour swapped the controller: the rest of the batch names states of the old one.
        if (controller != keep) break;
        // The info is built with a play time of 0, so behaviours see normalizedTime 0 on exit as
        // well as on enter.
        const AnimatorStateInfo info = Info(change.layer, Playing{change.state, 0.0, true});
        // Copied: a call may reset the animator and so drop the list.
        const auto behaviours = stateBehaviours[static_cast<size_t>(change.layer)][static_cast<size_t>(change.state)];
        for (const auto& behaviour : behaviours) {
            if (change.enter) behaviour->OnStateEnter(*this, info, change.layer);
            else behaviour->OnStateExit(*this, info, change.layer);
            // After a callback destroyed the animator no member may be touched, not even
            // controller on the next line; the caller must return at once too.
            if (!self) return false;
            if (controller != keep) break;
        }
    }
    return true;
}

// Weight only switches the curves on or off here: values are written in full, not blended. Only
// the current state is read, so the state being faded into does not move the object yet.
void Animator::ApplyCurves(const AnimatorControllerLayer& layer, const LayerRuntime& runtime) {
    SceneObject* object = Owner();
    if (!object || runtime.weight <= 0.0f || runtime.current.state < 0) return;
    const AnimatorState& state = layer.states[static_cast<size_t>(runtime.current.state)];
    if (state.clip < 0) return;
    const AnimationClip& clip = controller->Clips()[static_cast<size_t>(state.clip)];
    if (clip.curves.empty()) return;
    const double played = runtime.current.normalizedTime;
    // A looping clip uses the part within the current loop, others stop at their end. At 2.25
    // plays of a 2 s clip, looping samples 0.25 * 2 = 0.5 s, while non-looping samples 2 s and so
    // holds its last pose.
    const double fraction = clip.loop ? played - std::floor(played) : std::min(played, 1.0);
    const float time = static_cast<float>(fraction) * clip.length;
    for (const AnimationCurve& curve : clip.curves) {
        const float value = curve.Evaluate(time);
        if (curve.property == AnimatedProperty::Scale) object->SetLocalScale(glm::vec3(value));
        else object->SetLocalRotation(glm::angleAxis(glm::radians(value), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

bool Animator::IsInitialized() const { return controller && IsActiveAndEnabled(); }

// A non-finite speed stops the animator rather than letting NaN spread into the play times.
void Animator::SetSpeed(float value) { speed = std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

void Animator::Warn(int32_t key, const std::string& text) const {
    // The insert succeeds only for a key not seen before. Callers share this one set, so two
    // different problems under the same hash, such as a missing parameter and later a wrong kind,
    // give one message.
    if (!reported.insert(key).second) return;
    Log::Warning("[Animator] " + Name() + ": " + text, this);
}

// Looks the parameter up by hash and requires the exact kind. Bool and Trigger are both stored in
// the b field, yet SetBool on a trigger is refused here with a warning.
int Animator::Parameter(int32_t hash, AnimatorControllerParameterType type, std::string_view name) const {
    // The name is only spelled out for a warning: the calls are per frame.
    auto shown = [&] { return name.empty() ? "of hash " + std::to_string(hash) : "'" + std::string(name) + "'"; };
    if (!controller) {
        Warn(hash, "no controller: the parameter " + shown() + " does not exist");
        return -1;
    }
    const int p = controller->FindParameter(hash);
    if (p < 0) {
        Warn(hash, "the parameter " + shown() + " does not exist");
        return -1;
    }
    const AnimatorControllerParameterType actual = controller->Parameters()[static_cast<size_t>(p)].type;
    if (actual != type) {
        Warn(hash, "the parameter " + shown() + " is a " + ToString(actual) + ", not a " + ToString(type));
        return -1;
    }
    return p;
}

using Kind = AnimatorControllerParameterType;

// The accessors differ only in the kind they demand and the field they touch. The name versions
// hash the string on each call and pass it along for warnings; the id versions pass an empty name,
// so a warning can show just the hash.
void Animator::SetFloat(std::string_view name, float value) { Set(StringToHash(name), name, Kind::Float, &ParameterValue::f, value); }
void Animator::SetFloat(int32_t id, float value) { Set(id, {}, Kind::Float, &ParameterValue::f, value); }
float Animator::GetFloat(std::string_view name) const { return Get(StringToHash(name), name, Kind::Float, &ParameterValue::f); }
float Animator::GetFloat(int32_t id) const { return Get(id, {}, Kind::Float, &ParameterValue::f); }
void Animator::SetInteger(std::string_view name, int32_t value) { Set(StringToHash(name), name, Kind::Int, &ParameterValue::i, value); }
void Animator::SetInteger(int32_t id, int32_t value) { Set(id, {}, Kind::Int, &ParameterValue::i, value); }
int32_t Animator::GetInteger(std::string_view name) const { return Get(StringToHash(name), name, Kind::Int, &ParameterValue::i); }
int32_t Animator::GetInteger(int32_t id) const { return Get(id, {}, Kind::Int, &ParameterValue::i); }
void Animator::SetBool(std::string_view name, bool value) { Set(StringToHash(name), name, Kind::Bool, &ParameterValue::b, value); }
void Animator::SetBool(int32_t id, bool value) { Set(id, {}, Kind::Bool, &ParameterValue::b, value); }
bool Animator::GetBool(std::string_view name) const { return Get(StringToHash(name), name, Kind::Bool, &ParameterValue::b); }
bool Animator::GetBool(int32_t id) const { return Get(id, {}, Kind::Bool, &ParameterValue::b); }
// A trigger is a stored flag, so setting it twice before a transition uses it counts once.
void Animator::SetTrigger(std::string_view name) { Set(StringToHash(name), name, Kind::Trigger, &ParameterValue::b, true); }
void Animator::SetTrigger(int32_t id) { Set(id, {}, Kind::Trigger, &ParameterValue::b, true); }
void Animator::ResetTrigger(std::string_view name) { Set(StringToHash(name), name, Kind::Trigger, &ParameterValue::b, false); }
void Animator::ResetTrigger(int32_t id) { Set(id, {}, Kind::Trigger, &ParameterValue::b, false); }
bool Animator::GetTrigger(std::string_view name) const { return Get(StringToHash(name), name, Kind::Trigger, &ParameterValue::b); }

// ---- states ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

// Replaces what the layer plays at once, but the behaviours hear of it only at the end of the next
// Update. Triggers are not touched.
void Animator::Play(int32_t stateNameHash, int layer, float normalizedTime) {
    if (!controller) {
        Warn(stateNameHash, "no controller: there is no state to play");
        return;
    }
    // Only -1 means a search over the layers; lower values are refused like an index past the end.
    if (layer >= LayerCount() || layer < -1) {
        Warn(stateNameHash, "Play: no layer " + std::to_string(layer));
        return;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
        const auto& states = controller->Layers()[static_cast<size_t>(l)].states;
        for (size_t s = 0; s < states.size(); ++s) {
            // Either hash matches, so both the plain state name and the full path work. Within a
            // layer the first match wins.
            if (states[s].nameHash != stateNameHash && states[s].fullPathHash != stateNameHash) continue;
            LayerRuntime& runtime = layers[static_cast<size_t>(l)];
            // These must be queued before current and next are overwritten. During a cross-fade
            // both states have been entered, so both get an exit, then the new state its enter.
            QueueStateChange(l, runtime.current.state, false);
            QueueStateChange(l, runtime.next.state, false);
            QueueStateChange(l, static_cast<int>(s), true);
            // The start time is not wrapped or capped above: 1.5 on a looping clip starts in the
            // middle of its second loop. The state counts as fresh, so an event exactly at the
            // start time still fires.
            runtime.current = {static_cast<int>(s),
                               std::isfinite(normalizedTime) ? std::max(0.0, double(normalizedTime)) : 0.0, true};
            runtime.next = {};
            runtime.transitionElapsed = runtime.transitionDuration = 0.0f;
            return;
        }
    }
    Warn(stateNameHash, "Play: the state of hash " + std::to_string(stateNameHash) + " is not in " +
                            (layer < 0 ? std::string("any layer") : "layer " + std::to_string(layer)));
}

// Guards the calls that take a layer index. The warning key joins call name and index, as in
// "IsInTransition#3", so each such pair is reported once per animator.
bool Animator::LayerValid(int layerIndex, const char* call) const {
    if (layerIndex >= 0 && layerIndex < LayerCount()) return true;
    Warn(AnimatorStringToHash(std::string(call) + "#" + std::to_string(layerIndex)),
         std::string(call) + ": no layer " + std::to_string(layerIndex));
    return false;
}

AnimatorStateInfo Animator::Info(int layerIndex, const Playing& playing) const {
    AnimatorStateInfo info;
    // No state, as for the next state of a layer that is not fading, gives a default info instead
    // of an index of -1.
    if (playing.state < 0) return info;
    const AnimatorState& state =
        controller->Layers()[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(playing.state)];
    info.name = state.name;
    info.tag = state.tag;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = info.nameHash = state.fullPathHash;
    info.tagHash = AnimatorStringToHash(state.tag);
    info.normalizedTime = static_cast<float>(playing.normalizedTime);
    info.speed = state.speed;
    if (state.clip >= 0) {
        const AnimationClip& clip = controller->Clips()[static_cast<size_t>(state.clip)];
        info.length = clip.length;
        info.loop = clip.loop;
    } else {
        // A state without a clip counts as one second long; Advance uses the same length, so the
        // reported length agrees with the way its time runs.
        info.length = 1.0f;
    }
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!LayerValid(layerIndex, "GetCurrentAnimatorStateInfo")) return {};
    return Info(layerIndex, layers[static_cast<size_t>(layerIndex)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (!LayerValid(layerIndex, "GetNextAnimatorStateInfo")) return {};
    return Info(layerIndex, layers[static_cast<size_t>(layerIndex)].next);
}

bool Animator::IsInTransition(int layerIndex) const {
    if (!LayerValid(layerIndex, "IsInTransition")) return false;
    return layers[static_cast<size_t>(layerIndex)].next.state >= 0;
}

// ---- layers ----

int Animator::GetLayerIndex(std::string_view layerName) const {
    // A failed lookup is silent, unlike the calls that take an index, so this can be used to test
    // whether a layer exists. Of layers with the same name the first is found.
    if (!controller) return -1;
    const auto& all = controller->Layers();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (!LayerValid(layerIndex, "GetLayerName")) return {};
    return controller->Layers()[static_cast<size_t>(layerIndex)].name;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (!LayerValid(layerIndex, "GetLayerWeight")) return 0.0f;
    return layers[static_cast<size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (!LayerValid(layerIndex, "SetLayerWeight")) return;
    layers[static_cast<size_t>(layerIndex)].weight = Clamp01(weight);
}

// ---- inverse kinematics ----

void Animator::SetIKPosition(AvatarIKGoal goal, glm::vec3 position) { ikPositions[GoalIndex(goal)] = position; }
glm::vec3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ikPositions[GoalIndex(goal)]; }
void Animator::SetIKRotation(AvatarIKGoal goal, glm::quat rotation) { ikRotations[GoalIndex(goal)] = rotation; }
glm::quat Animator::GetIKRotation(AvatarIKGoal goal) const { return ikRotations[GoalIndex(goal)]; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { ikPositionWeights[GoalIndex(goal)] = Clamp01(weight); }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ikPositionWeights[GoalIndex(goal)]; }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { ikRotationWeights[GoalIndex(goal)] = Clamp01(weight); }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return ikRotationWeights[GoalIndex(goal)]; }
void Animator::SetLookAtPosition(glm::vec3 position) { lookAtPosition = position; }

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    // The order is fixed: LookAtWeight() reads slot 0 and LookAtPartWeights() slots 1 to 4.
    lookAtWeights = {Clamp01(weight), Clamp01(bodyWeight), Clamp01(headWeight), Clamp01(eyesWeight), Clamp01(clampWeight)};
}

glm::vec4 Animator::LookAtPartWeights() const {
    return {lookAtWeights[1], lookAtWeights[2], lookAtWeights[3], lookAtWeights[4]};
}

// ---- update ----

// Moves a state on by dt and, with raise, collects the clip events passed: an event at clip time t
// fires when the play time passes t (or starts on it, for a state just entered), once per loop.
// Gives the normalized time before the advance.
double Animator::Advance(const AnimatorControllerLayer& layer, Playing& playing, float dt, bool raise) {
    // Normalized time counts whole plays and is never wrapped: 2.25 is a quarter into the third
    // play. Holds relies on this to compare exit times across loops, and the double keeps small
    // steps from being lost as the count grows.
    const double before = playing.normalizedTime;
    if (playing.state < 0) return before;
    const AnimatorState& state = layer.states[static_cast<size_t>(playing.state)];
    const AnimationClip* clip = state.clip >= 0 ? &controller->Clips()[static_cast<size_t>(state.clip)] : nullptr;
    const double length = clip ? clip->length : 1.0;
    double after = before;
    // Seconds become a share of the clip: 0.5 s at both speeds 1 on a 2 s clip adds 0.25. A clip
    // of no length keeps its time, which also avoids the division by zero.
    if (length > 0.0) after = before + std::min(double(dt) * state.speed * speed / length, kMaxLoopsPerUpdate);
    // Saved before it is cleared, as the event test below needs it. The flag is cleared even with
    // raise off, so a layer that gains weight later does not fire its start event late.
    const bool fresh = playing.fresh;
    playing.normalizedTime = after;
    playing.fresh = false;
    if (!raise || !clip || clip->events.empty()) return before;
    const int clipIndex = state.clip;
    if (length <= 0.0) {
        // A single pose: its events fire once, when the state is entered.
        if (fresh)
            for (const AnimationEvent& e : clip->events) raised.push_back({&e, clipIndex});
        return before;
    }
    // The step covers times after before, up to and including after. An event exactly on the
    // border between two updates therefore fires in the first and not again in the second; a fresh
    // state includes its start too.
    auto passes = [&](double at) { return (fresh ? at >= before : at > before) && at <= after; };
    if (!clip->loop) {
        for (const AnimationEvent& e : clip->events)
            if (passes(e.time / length)) raised.push_back({&e, clipIndex});
        return before;
    }
    // Each loop the step touches is tested. From 0.9 to 1.2 these are loops 0 and 1: an event at a
    // tenth of the clip gives 0.1, which is not passed, and 1.1, which fires. The step cap bounds
    // this walk.
    for (double loop = std::floor(before); loop <= after; loop += 1.0)
        for (const AnimationEvent& e : clip->events)
            if (passes(loop + e.time / length)) raised.push_back({&e, clipIndex});
    return before;
}

// Whether a transition may be taken after the source state moved from `before` to `after`.
bool Animator::Holds(const AnimatorStateTransition& transition, double before, double after) const {
    if (transition.hasExitTime) {
        const double exit = transition.exitTime;
        // Exit times from 1 up count total plays, and the test stays true once reached: with 2.5
        // the transition may be taken in any later update in which its conditions hold.
        if (exit >= 1.0) {
            if (after < exit) return false;
        } else {
            // The exit fraction of the loop the state is in, or of the one it just finished.
            const double loop = std::floor(after - exit);
            if (loop < 0.0 || loop + exit <= before) return false;
        }
    }
    // All conditions must hold. With an empty list the exit time alone decides, and with neither
    // the transition is taken at the first try.
    for (const AnimatorCondition& c : transition.conditions) {
        const ParameterValue& v = values[static_cast<size_t>(c.parameter)];
        const auto type = controller->Parameters()[static_cast<size_t>(c.parameter)].type;
        // Greater and Less work on both number kinds by widening to double. Equals and NotEqual
        // read the integer field and drop the fraction of the threshold, so 2.9 compares as 2.
        const double number = type == AnimatorControllerParameterType::Float ? double(v.f) : double(v.i);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v.b; break;
        case AnimatorConditionMode::IfNot: ok = !v.b; break;
        case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
        case AnimatorConditionMode::Less: ok = number < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = v.i == static_cast<int32_t>(c.threshold); break;
        case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int32_t>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Take(int layer, LayerRuntime& runtime, const AnimatorStateTransition& transition) {
    // Only the triggers this transition tests are used up. Layers are handled in order within an
    // update, so a trigger taken by layer 0 is already off when layer 1 tests it.
    for (const AnimatorCondition& c : transition.conditions)
        if (controller->Parameters()[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
            values[static_cast<size_t>(c.parameter)].b = false;
    // The destination starts at 0 and is not advanced until the next Update; its events at time 0
    // fire then.
    const Playing entered{transition.destination, 0.0, true};
    // Without a cross-fade the source is left at once, so its exit is queued, and ahead of the
    // enter. With one, the exit is queued by Update when the fade ends. Either way it must happen
    // before current is replaced.
    if (transition.duration <= 0.0f) QueueStateChange(layer, runtime.current.state, false);
    QueueStateChange(layer, transition.destination, true);
    if (transition.duration <= 0.0f) {
        runtime.current = entered;
        runtime.next = {};
        return;
    }
    runtime.next = entered;
    runtime.transitionElapsed = 0.0f;
    runtime.transitionDuration = transition.duration;
}

void Animator::Update(float dt) {
    if (!controller || !IsActiveAndEnabled()) return;
    // An unusable step becomes 0 rather than skipping the update: transitions are still tried and
    // a fresh state still fires its events at the start time.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    raised.clear();
    // Held for the update: an IK receiver may swap the controller.
    const std::shared_ptr<const AnimatorController> keep = controller;
    const auto& all = keep->Layers();
    for (size_t l = 0; l < layers.size() && l < all.size(); ++l) {
        const AnimatorControllerLayer& layer = all[l];
        LayerRuntime& runtime = layers[l];
        if (runtime.current.state < 0) continue;
        // Layers of weight 0 still advance and take transitions, so they are in step when their
        // weight rises; only events and curves are held back.
        const bool raise = runtime.weight > 0.0f;
        // While fading, both states run and no transition is tried, so a trigger set now waits
        // until the fade is over.
        if (runtime.next.state >= 0) {
            Advance(layer, runtime.current, dt, raise);
            Advance(layer, runtime.next, dt, raise);
            ApplyCurves(layer, runtime);
            // The fade follows the animator's speed but not the speed of either state; at speed 0
            // it stands still.
            runtime.transitionElapsed += dt * speed;
            if (runtime.transitionElapsed >= runtime.transitionDuration) {
                QueueStateChange(static_cast<int>(l), runtime.current.state, false);
                // The destination has been running during the fade and keeps the time it reached.
                // New transitions are tried from the next update on.
                runtime.current = runtime.next;
                runtime.next = {};
                runtime.transitionElapsed = runtime.transitionDuration = 0.0f;
            }
            continue;
        }
        // Both ends of the step are needed: Holds checks whether an exit time lies between them.
        const double before = Advance(layer, runtime.current, dt, raise);
        const double after = runtime.current.normalizedTime;
        // The pose of this update, before a transition leaves the state (its last pose stays).
        ApplyCurves(layer, runtime);
        const AnimatorState& state = layer.states[static_cast<size_t>(runtime.current.state)];
        const AnimatorStateTransition* chosen = nullptr;
        for (const AnimatorStateTransition& t : layer.anyStateTransitions) {
            // Without this, an any-state transition whose conditions stay true would restart its
            // own destination again and again.
            if (!t.canTransitionToSelf && t.destination == runtime.current.state) continue;
            if (Holds(t, before, after)) {
                chosen = &t;
                break;
            }
        }
        if (!chosen)
            for (const AnimatorStateTransition& t : state.transitions)
                if (Holds(t, before, after)) {
                    chosen = &t;
                    break;
                }
        if (chosen) Take(static_cast<int>(l), runtime, *chosen);
    }

    // Receivers may destroy this animator or its object: hold a handle and look again after each.
    Ref<Animator> self(this);
    // The receivers are gathered at the first layer with an IK pass and reused for the later ones;
    // controllers without such a layer skip the component search.
    bool collected = false;
    // Kept between updates for its capacity; taken out while used, as a receiver may update again.
    auto receivers = std::move(ikReceivers);
    for (size_t l = 0; l < all.size(); ++l) {
        if (!all[l].ikPass) continue;
        if (!collected) {
            Receivers(receivers);
            collected = true;
        }
        for (const auto& [behaviour, receiver] : receivers) {
            // Checked again for each layer, since an earlier receiver may have disabled or
            // destroyed this one after the list was made.
            if (!behaviour || !behaviour->IsActiveAndEnabled() || behaviour->IsDestroying()) continue;
            receiver->OnIKPass(static_cast<int>(l));
            // Only locals may be used once the animator is gone, so the list is not handed back to
            // the member on this path.
            if (!self) return;
        }
    }
    // Clearing drops the handles but keeps the allocation, which then returns to the member for
    // the next update.
    receivers.clear();
    ikReceivers = std::move(receivers);
    // State behaviours hear of enters and exits before the events of the same update. If one of
    // them swaps the controller, Reset empties raised, so no event of the old controller follows.
    if (!stateChanges.empty() && !DeliverStateChanges()) return;
    if (!raised.empty()) DeliverEvents();
}

void Animator::DeliverEvents() {
    Ref<Animator> self(this);
    // Taken out: a receiver may set parameters, play states or swap the controller.
    std::vector<Raised> batch;
    batch.swap(raised);
    // The batch holds plain pointers to events stored in the controller's clips; this reference
    // keeps them valid if a receiver swaps the controller. The remaining events of the batch are
    // still delivered in that case.
    const std::shared_ptr<const AnimatorController> keep = controller;
    for (const Raised& item : batch) {
        if (!self) return;
        bool taken = false;
        std::vector<std::pair<Ref<Behaviour>, IAnimationEventReceiver*>> receivers;
        // Gathered anew for each event, because the receiver of the previous one may have added or
        // removed components.
        Receivers(receivers);
        for (const auto& [behaviour, receiver] : receivers) {
            if (!behaviour || !behaviour->IsActiveAndEnabled() || behaviour->IsDestroying()) continue;
            // Taking an event does not stop it: the remaining receivers get it as well, and the
            // result only decides about the warning.
            if (receiver->OnAnimationEvent(*item.event)) taken = true;
            if (!self) return;
        }
        if (!taken) {
            const AnimationClip& clip = keep->Clips()[static_cast<size_t>(item.clip)];
            // The key is built from the function name alone, so several clips with the same
            // unhandled event give one message, naming the first clip met. The "event:" prefix
            // keeps it apart from a parameter or state of the same name.
            Warn(AnimatorStringToHash("event:" + item.event->functionName),
                 "the event '" + item.event->functionName + "' of the clip '" + clip.name + "' at " +
                     std::to_string(item.event->time) + " s has no receiver");
        }
    }
}

} // namespace Engine
