#pragma once

#include "engine/EnumNames.h"
#include "engine/Value.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Kinds of animator parameters (the numbers are those of the designer tools' files).
QORV_ENUM(AnimatorControllerParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9)

/// How a transition condition tests its parameter: If / IfNot for bools and triggers (a trigger
/// takes If only), Greater / Less for floats and ints, Equals / NotEqual for ints.
QORV_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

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

/// What a clip's curve moves on the animator's own object.
QORV_ENUM(AnimatedProperty, int, Scale = 0, Angle = 1)

/// A curve of a clip: keys (x = seconds into the clip, y = value), sorted by time, read with
/// straight lines between keys and held before the first and after the last. Scale is the object's
/// uniform local scale; Angle its local turn about z in degrees.
struct AnimationCurve {
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<glm::vec2> keys;
    /// The value at a time of the clip (0 for a curve without keys).
    float Evaluate(float time) const;
};

/// A clip as the headless animator sees it: a length, looping, its events and the curves that move
/// its object's own transform (nothing is skinned).
struct AnimationClip {
    std::string name;
    /// Seconds (0 for a clip that is a single pose).
    float length = 0.0f;
    bool loop = false;
    /// Sorted by time, each within [0, length].
    std::vector<AnimationEvent> events;
    /// At most one per property.
    std::vector<AnimationCurve> curves;
};

/// A parameter: its name, hash (Animator::StringToHash of the name), kind and starting value.
struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

/// One test of a transition, on the parameter of index `parameter`.
struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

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

/// A state: the clip it plays (-1: none, which runs as a one-second pose), its speed and tag, and its
/// outgoing transitions in the order they are tried.
struct AnimatorState {
    std::string name;
    int32_t nameHash = 0;
    /// Hash of "Layer.State".
    int32_t fullPathHash = 0;
    std::string tag;
    int clip = -1;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    /// Type names of the state behaviours each animator makes for the state (all registered).
    std::vector<std::string> behaviours;
};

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

/// The designer's state machine asset, shared by every animator that plays it and never changed
/// once made. A JSON file under the asset root:
///
///   {"parameters": [{"name": "Speed", "type": "Float", "defaultFloat": 0.0}, {"name": "Jump", "type": "Trigger"}],
///    "clips": [{"name": "Walk", "length": 1.0, "loop": true,
///               "events": [{"time": 0.5, "function": "PlayFootStepAudio"}]}],
///    "layers": [{"name": "Base Layer", "weight": 1.0, "ikPass": false, "defaultState": "Idle",
///                "states": [{"name": "Idle", "clip": "Idle", "behaviours": ["StepSounds"],
///                            "transitions": [{"to": "Walk", "duration": 0.25,
///                                             "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]}],
///                "anyState": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]}]}
///
/// A clip may carry curves: "curves": [{"property": "Scale", "keys": [[0.0, 0.0], [0.3, 1.0]]}].
/// Kinds, modes and properties are written by name (any letter case). State behaviours are named by
/// the types registered in StateMachineBehaviourRegistry. A record that cannot work (an unknown
/// parameter, clip, state or state behaviour, a mode that does not fit the parameter's kind, a
/// transition with neither conditions nor exit time, a duplicate name, a curve key outside its
/// clip) is reported with the file and left out; the rest of the controller is still made.
class AnimatorController {
public:
    /// The controller of a resource path ("animators/Soldier.controller", ".json" optional), read
    /// once and shared while someone holds it. nullptr, after an error line, for a refused path or a
    /// file that cannot be read.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
    /// A controller from a dictionary of the file's form; file names it in error lines.
    static std::shared_ptr<AnimatorController> FromDict(const ValueDict& dict, std::string name,
                                                        std::string_view file = {});

    /// Name (the file's name without folders and extension).
    const std::string& Name() const { return name; }
    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters; }
    const std::vector<AnimationClip>& Clips() const { return clips; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return layers; }

    /// Index of the parameter of a name hash, or -1.
    int FindParameter(int32_t nameHash) const;
    /// Index of a clip by name, or -1.
    int FindClip(std::string_view clipName) const;

private:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorControllerLayer> layers;
    std::unordered_map<int32_t, int> parameterByHash;
};

/// The hash by which animators look up parameters and states: 32-bit FNV-1a of the UTF-8 text.
int32_t AnimatorStringToHash(std::string_view text);

} // namespace Engine
