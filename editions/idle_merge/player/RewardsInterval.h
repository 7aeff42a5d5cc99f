#pragma once

#include "data/contracts/IRank.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

namespace Qorv {

/// One bar of the level-up window: up to four ranks, filled in order into the places startRank,
/// firstStepRank, secondStepRank and thirdStepRank. Only the ranks' levels are read. A rank is held
/// weakly: a rank that is gone reads as an empty place.
class RewardsInterval {
public:
    /// Puts the rank into the first empty place. True while the interval still has room after it
    /// (the start, first or second place was filled); false when the third place was filled, and
    /// false, storing nothing, when all four were already full.
    bool FillRank(IRank* rank);
    /// The levels of the start, first, second and third rank as (x, y, z, w), 0 for an empty place;
    /// the level-up window keys its intervals by it.
    glm::vec4 GetLevels() const;

    IRank* StartRank() const { return startRank.Get(); }
    IRank* FirstStepRank() const { return firstStepRank.Get(); }
    IRank* SecondStepRank() const { return secondStepRank.Get(); }
    IRank* ThirdStepRank() const { return thirdStepRank.Get(); }

private:
    Engine::Ref<IRank> startRank;
    Engine::Ref<IRank> firstStepRank;
    Engine::Ref<IRank> secondStepRank;
    Engine::Ref<IRank> thirdStepRank;
};

} // namespace Qorv
