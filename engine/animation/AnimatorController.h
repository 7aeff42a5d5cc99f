#pragma once

#include "engine/Value.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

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
