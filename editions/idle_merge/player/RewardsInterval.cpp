/*
 * Collects up to four ranks in order and reads their levels back as one vector, with 0 for a place
 * without a rank.
 */
#include "editions/idle_merge/player/RewardsInterval.h"

namespace Qorv {

namespace {

float LevelOf(const Engine::Ref<IRank>& rank) {
    const IRank* held = rank.Get();
    return held ? static_cast<float>(held->Level()) : 0.0f;
}

} // namespace

bool RewardsInterval::FillRank(IRank* rank) {
    if (!startRank) {
        startRank.Reset(rank);
        return true;
    }
    if (!firstStepRank) {
        firstStepRank.Reset(rank);
        return true;
    }
    if (!secondStepRank) {
        secondStepRank.Reset(rank);
        return true;
    }
    // The fourth rank is stored yet answers false: four ranks put into an empty interval give
    // true, true, true, false.
    if (!thirdStepRank) thirdStepRank.Reset(rank);
    return false;
}

glm::vec4 RewardsInterval::GetLevels() const {
    return {LevelOf(startRank), LevelOf(firstStepRank), LevelOf(secondStepRank), LevelOf(thirdStepRank)};
}

} // namespace Qorv
