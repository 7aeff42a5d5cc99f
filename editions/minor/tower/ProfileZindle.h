#pragma once

#include "data/player/DataRewardsCounter.h"
#include "data/player/DataRoulettes.h"
#include "data/profile/ProfileBase.h"
#include "editions/minor/tower/DataSeasons.h"
#include "editions/minor/tower/DataTowersZindle.h"
#include "editions/minor/tower/DataUnitsZindle.h"

#include <vector>

namespace Qorv {

/// The tower-building edition's profile (StaticType::ProfileCommon): the shared collections, then
/// the skins, roulettes, seasons, towers and reward cycles, in that load and save order, under
/// the whole-profile keys "units", "roulettes", "seasons", "towers", "counterRewards".
class ProfileZindle : public ProfileBase {
public:
    DataUnitsZindle& Units() { return units; }
    DataRoulettes& Roulettes() { return roulettes; }
    DataSeasons& Seasons() { return seasons; }
    DataTowersZindle& Towers() { return towers; }
    DataRewardsCounter& CounterRewards() { return counterRewards; }

protected:
    std::vector<Entry> EditionCollections() override {
        return {{"units", &units},
                {"roulettes", &roulettes},
                {"seasons", &seasons},
                {"towers", &towers},
                {"counterRewards", &counterRewards}};
    }

    DataUnitsZindle units;
    DataRoulettes roulettes;
    DataSeasons seasons;
    DataTowersZindle towers;
    DataRewardsCounter counterRewards;
};

} // namespace Qorv
