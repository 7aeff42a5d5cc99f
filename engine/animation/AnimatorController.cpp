/*
 * Turns a parsed JSON dictionary into a controller in two stages: the dictionary is first read
 * into plain record structs that still hold names, then those records are checked and resolved
 * into the runtime types, where names have become indices. Parameters are built first, then clips,
 * then layers, because conditions look up parameters and states look up clips in the half-built
 * controller. A failed check writes an error line and costs only the record concerned, or puts a
 * default in its place. Loading by path adds a cache of weak pointers on top, so repeated requests
 * share one controller while it is held.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/Assets.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorCondition.h"
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {

namespace {

// The kind stays a string here, so that the builder can quote an unknown one in its error line
// instead of losing it while reading.
struct ParameterRecord {
    std::string name;
    std::string type;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, type);
        QORV_FIELD(v, defaultFloat);
        QORV_FIELD(v, defaultInt);
        QORV_FIELD(v, defaultBool);
    }
};

struct EventRecord {
    float time = 0.0f;
    std::string function;
    std::string text;
    float number = 0.0f;
    int32_t whole = 0;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, time);
        QORV_FIELD(v, function);
        // The file's keys "float" and "int" are C++ keywords and cannot be member names, so these
        // three members give their keys explicitly.
        v.Field("string", text);
        v.Field("float", number);
        v.Field("int", whole);
    }
};

struct CurveRecord {
    std::string property;
    // Each key is a pair with the time in seconds in x and the value in y; [0.3, 1.0] means the
    // value 1 at 0.3 s.
    std::vector<glm::vec2> keys;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, property);
        QORV_FIELD(v, keys);
    }
};

struct ClipRecord {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<EventRecord> events;
    std::vector<CurveRecord> curves;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, length);
        QORV_FIELD(v, loop);
        QORV_FIELD(v, events);
        QORV_FIELD(v, curves);
    }
};

struct ConditionRecord {
    std::string parameter;
    std::string mode;
    float threshold = 0.0f;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, parameter);
        QORV_FIELD(v, mode);
        QORV_FIELD(v, threshold);
    }
};

// Serves both a state's own transitions and a layer's anyState list. The target and the parameters
// are names until BuildTransition resolves them.
struct TransitionRecord {
    std::string to;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;
    std::vector<ConditionRecord> conditions;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, to);
        QORV_FIELD(v, hasExitTime);
        QORV_FIELD(v, exitTime);
        QORV_FIELD(v, duration);
        QORV_FIELD(v, canTransitionToSelf);
        QORV_FIELD(v, conditions);
    }
};

struct StateRecord {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    std::string tag;
    std::vector<TransitionRecord> transitions;
    std::vector<std::string> behaviours;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, clip);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, tag);
        QORV_FIELD(v, transitions);
        QORV_FIELD(v, behaviours);
    }
};

struct LayerRecord {
    std::string name;
    float weight = 1.0f;
    bool ikPass = false;
    std::string defaultState;
    std::vector<StateRecord> states;
    std::vector<TransitionRecord> anyState;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, weight);
        QORV_FIELD(v, ikPass);
        QORV_FIELD(v, defaultState);
        QORV_FIELD(v, states);
        QORV_FIELD(v, anyState);
    }
};

struct ControllerFile {
    std::vector<ParameterRecord> parameters;
    std::vector<ClipRecord> clips;
    std::vector<LayerRecord> layers;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, parameters);
        QORV_FIELD(v, clips);
        QORV_FIELD(v, layers);
    }
};

// Needed beside the range checks: every ordered comparison with NaN is false, so a test such as
// length < 0 alone would let NaN through.
bool Finite(float v) { return std::isfinite(v); }

// Whether a condition mode can test a parameter of the kind.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    // An Equals on a Float parameter is refused here, for instance, and BuildTransition then drops
    // the whole transition.
    switch (type) {
    case T::Trigger: return mode == M::If;
    case T::Bool: return mode == M::If || mode == M::IfNot;
    case T::Float: return mode == M::Greater || mode == M::Less;
    case T::Int: return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
    }
    // Reached only if the type holds a value outside the four kinds; no mode fits it.
    return false;
}

// The resolved transition, or false (after an error line naming `at`) when it cannot work.
bool BuildTransition(const TransitionRecord& r, const AnimatorController& controller,
                     const std::map<std::string, int, std::less<>>& stateIndex, const std::string& at,
                     AnimatorStateTransition& out) {
    // The map holds only the states kept in this layer, so a transition to a state that was itself
    // left out, or that belongs to another layer, is refused too. On false, out may be partly
    // filled, and the callers discard it.
    auto dest = stateIndex.find(r.to);
    if (dest == stateIndex.end()) {
        Log::Error(at + ": no state '" + r.to + "' in the layer; the transition is left out");
        return false;
    }
    out.destination = dest->second;
    out.hasExitTime = r.hasExitTime;
    // Bad timing is corrected without an error line and does not cost the transition: -0.5 and
    // infinity both become 0.
    out.exitTime = Finite(r.exitTime) ? std::max(0.0f, r.exitTime) : 0.0f;
    out.duration = Finite(r.duration) ? std::max(0.0f, r.duration) : 0.0f;
    out.canTransitionToSelf = r.canTransitionToSelf;
    // One bad condition rejects the whole transition. Dropping just that condition would leave a
    // transition with fewer tests than the file asks for.
    for (size_t c = 0; c < r.conditions.size(); ++c) {
        const ConditionRecord& cr = r.conditions[c];
        const std::string where = at + ".conditions[" + std::to_string(c) + "]";
        // Works only because FromDict has filled the parameters before it builds any layer. The
        // index stored below stays valid since parameters are only appended.
        const int p = controller.FindParameter(AnimatorStringToHash(cr.parameter));
        if (p < 0) {
            Log::Error(where + ": no parameter '" + cr.parameter + "'; the transition is left out");
            return false;
        }
        const auto mode = EnumNames<AnimatorConditionMode>::ParseIgnoreCase(cr.mode);
        const auto type = controller.Parameters()[static_cast<size_t>(p)].type;
        // The empty check must come first, as the mode may be dereferenced only after a successful
        // parse.
        if (!mode || !ModeFits(*mode, type)) {
            Log::Error(where + ": the mode '" + cr.mode + "' cannot test the " + ToString(type) + " parameter '" +
                       cr.parameter + "'; the transition is left out");
            return false;
        }
        if (!Finite(cr.threshold)) {
            Log::Error(where + ": the threshold is not a finite number; the transition is left out");
            return false;
        }
        out.conditions.push_back({p, *mode, cr.threshold});
    }
    // A bad condition has already returned above, so an empty list here means the file gave none.
    // A bare {"to": "Walk"} is refused, while the same record with hasExitTime true passes.
    if (out.conditions.empty() && !out.hasExitTime) {
        Log::Error(at + ": a transition needs conditions or an exit time; it is left out");
        return false;
    }
    return true;
}

// The curve of a record, or false (after an error line naming `at`) when it cannot work.
bool BuildCurve(const CurveRecord& r, const AnimationClip& clip, const std::string& at, AnimationCurve& out) {
    const auto property = EnumNames<AnimatedProperty>::ParseIgnoreCase(r.property);
    if (!property) {
        Log::Error(at + ": unknown property '" + r.property + "' (Scale, Angle); the curve is left out");
        return false;
    }
    // At most one curve per property is kept in a clip. Only curves already accepted count, so a
    // rejected Scale curve does not block a later valid one.
    if (std::any_of(clip.curves.begin(), clip.curves.end(), [&](const AnimationCurve& c) { return c.property == *property; })) {
        Log::Error(at + ": the clip has a " + ToString(*property) + " curve before; the curve is left out");
        return false;
    }
    // Both ends are allowed, and one bad key rejects the curve. In a clip of length 1, a key at
    // 1.0 passes and one at 1.2 does not. The clip's length must therefore be final before this
    // call.
    for (const glm::vec2& key : r.keys)
        if (!Finite(key.x) || !Finite(key.y) || key.x < 0.0f || key.x > clip.length) {
            Log::Error(at + ": a key lies outside the clip's 0 to " + std::to_string(clip.length) +
                       " s or is not a finite number; the curve is left out");
            return false;
        }
    if (r.keys.empty()) {
        Log::Error(at + ": the curve has no keys; it is left out");
        return false;
    }
    out.property = *property;
    out.keys = r.keys;
    // Keys may be listed in any order in the file. The stable sort keeps keys of equal time in
    // file order: (0.3, 1), (0, 0), (0.3, 2) becomes (0, 0), (0.3, 1), (0.3, 2). The finite check
    // above also keeps NaN out of the comparison, which would break the ordering.
    std::stable_sort(out.keys.begin(), out.keys.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    return true;
}

} // namespace

int32_t AnimatorStringToHash(std::string_view text) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned char keeps those above 127 from being sign-extended before the
    // xor. The product wraps modulo 2^32, and the final cast keeps the bits: "a" gives 0xE40C292C,
    // which is -468965076. Letter case matters.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

int AnimatorController::FindParameter(int32_t nameHash) const {
    // The map's values are positions in the parameters vector, so both must be extended together,
    // as FromDict does.
    auto it = parameterByHash.find(nameHash);
    return it == parameterByHash.end() ? -1 : it->second;
}

int AnimatorController::FindClip(std::string_view clipName) const {
    // A linear, case-sensitive search. At most one clip can match, because FromDict uses this same
    // method to refuse duplicates.
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    if (!Assets::Resolve(resourcePath)) return nullptr;
    std::string path(resourcePath);
    // Both spellings of a path thus share one cache entry: "animators/Soldier.controller.json" is
    // cut to "animators/Soldier.controller".
    if (path.ends_with(".json")) path.resize(path.size() - 5);
    // Shared while held: every unit of one kind plays the same controller.
    static std::map<std::string, std::weak_ptr<const AnimatorController>> cache;
    // The asset root is part of the key, so the same path under another root does not return the
    // controller read from the first.
    const std::string key = Assets::Root().string() + "|" + path;
    // An entry outlives its controller. Once the last holder lets go, lock() yields null, the file
    // is read again and the entry is overwritten below.
    if (auto it = cache.find(key); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    const std::string file = path + ".json";
    std::optional<ValueDict> dict = Assets::LoadJson(file);
    // Returns before the cache is written, so a failed read is not remembered and the next call
    // tries the file again.
    if (!dict) return nullptr;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path. The
    // name is then cut at its first dot: "animators/Soldier.controller" gives "Soldier".
    std::string name = path.substr(path.rfind('/') + 1);
    if (const size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    std::shared_ptr<const AnimatorController> made = FromDict(*dict, std::move(name), file);
    cache[key] = made;
    return made;
}

// Returns a controller even when every record is refused, so callers see bad content only through
// the log and the shorter lists.
std::shared_ptr<AnimatorController> AnimatorController::FromDict(const ValueDict& dict, std::string name,
                                                                 std::string_view file) {
    // Must be formed before name is moved into the controller below.
    const std::string where = file.empty() ? "AnimatorController '" + name + "'" : std::string(file);
    ControllerFile records;
    ReadFields(records, dict, FieldSource{std::string(file), {}, {}});
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);

    for (size_t i = 0; i < records.parameters.size(); ++i) {
        const ParameterRecord& r = records.parameters[i];
        const std::string at = where + ": parameters[" + std::to_string(i) + "] '" + r.name + "'";
        const auto type = EnumNames<AnimatorControllerParameterType>::ParseIgnoreCase(r.type);
        const int32_t hash = AnimatorStringToHash(r.name);
        // The chain reports only the first problem of a record. Duplicates are judged by hash
        // because lookups use nothing else: two different names with one hash could not be told
        // apart.
        if (r.name.empty()) Log::Error(at + " has no name; left out");
        else if (!type) Log::Error(at + ": unknown type '" + r.type + "' (Float, Int, Bool, Trigger); left out");
        else if (controller->FindParameter(hash) >= 0)
            Log::Error(at + ": a parameter of that name (or hash) is listed before; left out");
        else {
            AnimatorControllerParameter p;
            p.name = r.name;
            p.nameHash = hash;
            p.type = *type;
            p.defaultFloat = Finite(r.defaultFloat) ? r.defaultFloat : 0.0f;
            p.defaultInt = r.defaultInt;
            p.defaultBool = r.defaultBool;
            // The size is taken before the push, so it is the index the new parameter is about to
            // get.
            controller->parameterByHash.emplace(hash, static_cast<int>(controller->parameters.size()));
            controller->parameters.push_back(std::move(p));
        }
    }

    for (size_t i = 0; i < records.clips.size(); ++i) {
        const ClipRecord& r = records.clips[i];
        const std::string at = where + ": clips[" + std::to_string(i) + "] '" + r.name + "'";
        if (r.name.empty() || controller->FindClip(r.name) >= 0) {
            Log::Error(at + (r.name.empty() ? " has no name" : ": a clip of that name is listed before") + "; left out");
            continue;
        }
        AnimationClip clip;
        clip.name = r.name;
        clip.loop = r.loop;
        // A refused length does not cost the clip, but it does narrow it: with -2 taken as 0, an
        // event at 0.5 s is then left out and only events and keys at time 0 remain.
        if (!Finite(r.length) || r.length < 0.0f) {
            Log::Error(at + ": the length must be a number of seconds from 0 on; 0 is taken");
            clip.length = 0.0f;
        } else {
            clip.length = r.length;
        }
        for (size_t e = 0; e < r.events.size(); ++e) {
            const EventRecord& er = r.events[e];
            const std::string eventAt = at + ".events[" + std::to_string(e) + "]";
            if (er.function.empty()) {
                Log::Error(eventAt + " names no function; left out");
                continue;
            }
            if (!Finite(er.time) || er.time < 0.0f || er.time > clip.length) {
                Log::Error(eventAt + " '" + er.function + "': its time lies outside the clip's 0 to " +
                           std::to_string(clip.length) + " s; left out");
                continue;
            }
            clip.events.push_back({er.function, er.time, er.text, Finite(er.number) ? er.number : 0.0f, er.whole});
        }
        // Events of equal time keep their file order. Times are known to be finite by now, so the
        // comparison is a valid ordering.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        for (size_t c = 0; c < r.curves.size(); ++c) {
            AnimationCurve curve;
            // The clip is passed with its length set and the curves accepted so far, which
            // BuildCurve needs for its range and duplicate checks.
            if (BuildCurve(r.curves[c], clip, at + ".curves[" + std::to_string(c) + "]", curve))
                clip.curves.push_back(std::move(curve));
        }
        controller->clips.push_back(std::move(clip));
    }

    for (size_t l = 0; l < records.layers.size(); ++l) {
        const LayerRecord& r = records.layers[l];
        const std::string at = where + ": layers[" + std::to_string(l) + "] '" + r.name + "'";
        const bool duplicate = std::any_of(controller->layers.begin(), controller->layers.end(),
                                           [&](const AnimatorControllerLayer& o) { return o.name == r.name; });
        if (r.name.empty() || duplicate) {
            Log::Error(at + (r.name.empty() ? " has no name" : ": a layer of that name is listed before") + "; left out");
            continue;
        }
        AnimatorControllerLayer layer;
        layer.name = r.name;
        // Corrected without an error line: 1.5 becomes 1, -0.2 becomes 0, and a value that is not
        // finite becomes 1.
        layer.defaultWeight = Finite(r.weight) ? std::clamp(r.weight, 0.0f, 1.0f) : 1.0f;
        layer.ikPass = r.ikPass;
        // Made anew for each layer, so two layers may use the same state names and a transition
        // cannot leave its layer.
        std::map<std::string, int, std::less<>> stateIndex;
        // Runs parallel to layer.states: kept[s] is the record that layer.states[s] came from.
        // Were states[0] left out, the record at 1 would become state 0, and file positions would
        // no longer match. The pointers hold because records is not changed after reading.
        std::vector<const StateRecord*> kept;
        for (size_t s = 0; s < r.states.size(); ++s) {
            const StateRecord& sr = r.states[s];
            const std::string stateAt = at + ".states[" + std::to_string(s) + "] '" + sr.name + "'";
            if (sr.name.empty() || stateIndex.count(sr.name)) {
                Log::Error(stateAt + (sr.name.empty() ? " has no name" : ": a state of that name is listed before") +
                           "; left out");
                continue;
            }
            AnimatorState state;
            state.name = sr.name;
            state.nameHash = AnimatorStringToHash(sr.name);
            // The layer name is included, so an Idle state in "Base Layer" is hashed as "Base
            // Layer.Idle" and differs from an Idle in another layer.
            state.fullPathHash = AnimatorStringToHash(r.name + "." + sr.name);
            state.tag = sr.tag;
            // A state without a clip name is accepted silently. An unknown name is reported and
            // leaves the index at -1, but the state stays and can still be a transition's target.
            if (!sr.clip.empty()) {
                state.clip = controller->FindClip(sr.clip);
                if (state.clip < 0) Log::Error(stateAt + ": no clip '" + sr.clip + "'; the state plays none");
            }
            // Zero is a valid speed; only negative or non-finite values are replaced.
            if (!Finite(sr.speed) || sr.speed < 0.0f) {
                Log::Error(stateAt + ": the speed must be a number from 0 on; 1 is taken");
                state.speed = 1.0f;
            } else {
                state.speed = sr.speed;
            }
            for (const std::string& behaviour : sr.behaviours) {
                // Checked at build time, so behaviour types have to be registered before the
                // controller is made. A later registration does not bring back a name dropped
                // here.
                if (StateMachineBehaviourRegistry::IsRegistered(behaviour)) state.behaviours.push_back(behaviour);
                else Log::Error(stateAt + ": no state behaviour type '" + behaviour + "'; left out");
            }
            stateIndex.emplace(sr.name, static_cast<int>(layer.states.size()));
            layer.states.push_back(std::move(state));
            kept.push_back(&sr);
        }
        // Transitions wait for a second pass, when each kept state has its index. This lets Idle
        // lead to Walk, listed after it, and Walk lead back to Idle.
        for (size_t s = 0; s < kept.size(); ++s) {
            const StateRecord& sr = *kept[s];
            for (size_t t = 0; t < sr.transitions.size(); ++t) {
                AnimatorStateTransition tr;
                const std::string trAt = at + ".states '" + sr.name + "'.transitions[" + std::to_string(t) + "]";
                if (BuildTransition(sr.transitions[t], *controller, stateIndex, trAt, tr))
                    layer.states[s].transitions.push_back(std::move(tr));
            }
        }
        for (size_t t = 0; t < r.anyState.size(); ++t) {
            AnimatorStateTransition tr;
            const std::string trAt = at + ".anyState[" + std::to_string(t) + "]";
            if (BuildTransition(r.anyState[t], *controller, stateIndex, trAt, tr))
                layer.anyStateTransitions.push_back(std::move(tr));
        }
        if (!layer.states.empty()) {
            // The first kept state is the fallback, both when the file names no default and when
            // it names one that is absent or was left out. A layer without states skips this and
            // is still added.
            layer.defaultState = 0;
            if (!r.defaultState.empty()) {
                auto it = stateIndex.find(r.defaultState);
                if (it != stateIndex.end()) layer.defaultState = it->second;
                else
                    Log::Error(at + ": no default state '" + r.defaultState + "'; the first state '" +
                               layer.states.front().name + "' is taken");
            }
        }
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

} // namespace Engine
