#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// What a layer plays: one state's name hashes, its tag and how far it has played.
struct AnimatorStateInfo {
    /// Hash of "Layer.State" (also in fullPathHash).
    int32_t nameHash = 0;
    int32_t fullPathHash = 0;
    /// Hash of the state's own name.
    int32_t shortNameHash = 0;
    /// Hash of the tag.
    int32_t tagHash = 0;
    /// Loops played: the whole part counts loops, the fraction is the place in the clip (it passes 1
    /// for a clip that does not loop too, which then holds its last pose).
    float normalizedTime = 0.0f;
    /// Seconds of the clip at speed 1.
    float length = 0.0f;
    /// The state's speed.
    float speed = 1.0f;
    bool loop = false;
    std::string name;
    std::string tag;
    /// True for the state's own name or its "Layer.State" name.
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view stateTag) const { return tag == stateTag; }
};

} // namespace Engine
