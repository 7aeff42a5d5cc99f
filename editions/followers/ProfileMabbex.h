#pragma once

#include "data/player/DataQuests.h"
#include "data/player/DataRewardsCounter.h"
#include "data/player/DataTops.h"
#include "data/profile/ProfileBase.h"
#include "editions/followers/data/DataObjectsMabbex.h"

#include <vector>

namespace Qorv::MABBEX {

/// The follower-gathering edition's profile (StaticType::ProfileCommon): the shared collections,
/// then the skins, quests, reward counters, leaderboards and leader effects, loaded in that order
/// one a frame. A whole-profile file holds them under "units", "quests", "rewardsCounter", "tops"
/// and "effects".
class ProfileMabbex : public ProfileBase {
public:
    DataUnitsMabbex& Units() { return units; }
    DataQuests& Quests() { return quests; }
    DataRewardsCounter& RewardsCounter() { return rewardsCounter; }
    DataTops& Tops() { return tops; }
    DataEffectsMabbex& Effects() { return effects; }

protected:
    std::vector<Entry> EditionCollections() override {
        return {{"units", &units}, {"quests", &quests}, {"rewardsCounter", &rewardsCounter}, {"tops", &tops},
                {"effects", &effects}};
    }

    DataUnitsMabbex units;
    DataQuests quests;
    DataRewardsCounter rewardsCounter;
    DataTops tops;
    DataEffectsMabbex effects;
};

} // namespace Qorv::MABBEX
