#pragma once

#include "engine/EnumNames.h"

namespace Qorv::ZIVIDA {

/// Kind of a kids' mini-level. Carried by Message::GamePhase (start a level) and Message::Victory
/// (a level won); the names are what the analytics "level_type" reports.
QORV_ENUM(LevelType, int, None = 0, Coloring = 1, Puzzle = 2, Memorize = 3, ShapeSorting = 4, SizeSorting = 5,
          TypeSorting = 6, AmountSorting = 7, ColorSorting = 8, Bonus = 9)

} // namespace Qorv::ZIVIDA
