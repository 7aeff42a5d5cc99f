#pragma once

#include "editions/kids/levels/LevelObjectShapeSorting.h"

namespace Qorv::ZIVIDA {

/// The drag bonus's asset: the item template and the items dealt onto the holders, read as the
/// shape sorting asset is.
using LevelObjectBonus = LevelObjectShapeSorting;

} // namespace Qorv::ZIVIDA
