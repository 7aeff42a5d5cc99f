#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Kinds of asset bundles. The lower-case name is also the folder name of per-object JSON files.
QORV_ENUM(AssetBundleType, int32_t,
    None = 0, Sounds = 1, Effects = 2, Scenes = 3, Units = 4, Materials = 5, Weapons = 6,
    SkinsUnits = 7, PickUps = 8, WeaponsTextures = 9)

} // namespace Qorv
