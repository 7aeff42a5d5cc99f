/*
 * Matches a name against both stored state hashes, so "Run" and "Base.Run" can identify one state.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorController.h"

namespace Engine {

// An info without a name matches nothing, even when a hash happens to equal its zero defaults.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    const int32_t hash = AnimatorStringToHash(stateName);
    return !name.empty() && (hash == shortNameHash || hash == fullPathHash);
}

} // namespace Engine
