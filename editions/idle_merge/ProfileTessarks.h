#pragma once

#include "data/player/DataQuests.h"
#include "data/player/DataRewardsCounter.h"
#include "data/player/DataRoulettes.h"
#include "data/player/DataTops.h"
#include "data/player/DataTutorials.h"
#include "data/profile/ProfileBase.h"
#include "editions/idle_merge/player/DataActions.h"
#include "editions/idle_merge/player/DataFeatures.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/player/DataRandomBonuses.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataTimeBonuses.h"
#include "editions/idle_merge/player/DataTimeWarps.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "engine/Value.h"

#include <vector>

namespace Qorv {

/// The idle merge edition's player profile (StaticType::ProfileCommon) and the payer of every
/// price: the shared resources, strings, bools and longs, then the edition's board, ships, boosts,
/// upgrade lines, random bonuses, exchange actions, time warps, roulettes, leaderboards, quests,
/// tutorials, features and reward cycles (the daily bonus), each saved in its own player file.
///
/// Load and save order (one collection per frame while loading): the shared collections, then
/// time boosts, ships, board, upgrade lines, random bonuses, actions, time warps, roulettes,
/// leaderboards, quests, tutorials, features, reward cycles; the boosts are read before the ships and both before
/// the board, whose income needs them. The whole-profile file holds each collection under its key
/// ("timeBonuses", "units", "slots", ...); a key missing there loads that collection's defaults.
class ProfileTessarks : public ProfileBase {
public:
    /// The shared keys, then "slots", "units", "permanentBonuses", "timeBonuses", "randomBonuses",
    /// "actions", "timeWarps", "roulettes", "quests", "tops", "tutorials", "features", "rewardsCounter".
    Engine::ValueDict Serialize() override;

    DataSlots& Slots() { return slots; }
    DataUnits& Units() { return units; }
    DataPermanentBonuses& PermanentBonuses() { return permanentBonuses; }
    DataTimeBonuses& TimeBonuses() { return timeBonuses; }
    DataRandomBonuses& RandomBonuses() { return randomBonuses; }
    DataActions& Actions() { return actions; }
    DataTimeWarps& TimeWarps() { return timeWarps; }
    DataRoulettes& Roulettes() { return roulettes; }
    DataQuests& Quests() { return quests; }
    DataTops& Tops() { return tops; }
    DataTutorials& Tutorials() { return tutorials; }
    DataFeatures& Features() { return features; }
    DataRewardsCounter& RewardsCounter() { return rewardsCounter; }

protected:
    /// The edition's collections in load order, with their whole-profile keys.
    std::vector<Entry> EditionCollections() override;

    DataSlots slots;
    DataUnits units;
    DataPermanentBonuses permanentBonuses;
    DataTimeBonuses timeBonuses;
    DataRandomBonuses randomBonuses;
    DataActions actions;
    DataTimeWarps timeWarps;
    DataRoulettes roulettes;
    DataQuests quests;
    DataTops tops;
    DataTutorials tutorials;
    DataFeatures features;
    DataRewardsCounter rewardsCounter;
};

} // namespace Qorv
