#pragma once

#include "editions/kids/levels/LevelObjectShapeSorting.h"

namespace Qorv::ZIVIDA {

/// Type sorting's asset: the item template and every item of the level, as shape sorting's.
using LevelObjectTypeSorting = LevelObjectShapeSorting;

} // namespace Qorv::ZIVIDA
