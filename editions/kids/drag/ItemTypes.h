#pragma once

#include "engine/EnumNames.h"

namespace Qorv {

/// Kind of a kids' item: a drop or a colouring is right exactly when the two kinds are equal.
QORV_ENUM(ItemTypes, int, None = 0, Type_1 = 1, Type_2 = 2, Type_3 = 3, Type_4 = 4, Type_5 = 5, Type_6 = 6,
          Type_7 = 7, Type_8 = 8)

} // namespace Qorv

/// Where a draggable item is in its life: waiting to be picked up, carried, moving on its own
/// (a return, a slide, a final move) or done.
QORV_ENUM(DragState, int, Active = 0, Dragging = 1, SelfMove = 2, Finished = 3)
