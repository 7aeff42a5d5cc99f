#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Keys of designer collections and player collections alike; stored in player files, so the numbers never change.
QORV_ENUM(ReferenceType, int32_t,
    None = 0, Resources = 1, Department = 2, Workplace = 3, Room = 4, Prices = 5, Requirement = 6,
    Strings = 7, Scenes = 8, Settings = 9, Tops = 10, Members = 11, TutorialSteps = 13,
    Tutorials = 14, Features = 15, Bools = 16, Floats = 17, Longs = 18, Rewards = 19,
    RewardsCounter = 20, RewardsPlace = 21, Selectable = 22, Effects = 23, Units = 101, Slots = 102,
    Ranks = 103, LevelSettings = 104, PermatentBonuses = 105, TimeBonuses = 106,
    RandomBonuses = 107, Actions = 108, TimeWarps = 109, Roulettes = 110, Spawns = 111,
    Quests = 112, QuestsGrades = 113, BonusGrades = 114, Weapons = 201, Cubes = 301, Seasons = 501,
    Towers = 502, Cards = 601, CardSlots = 602, Locations = 901, Levels = 902)

} // namespace Qorv
