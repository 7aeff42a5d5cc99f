#pragma once

#include "engine/EnumNames.h"

namespace Qorv::UI {

/// What a dragged object is.
QORV_ENUM(DraggableObjectType, int, None = 0, Unit = 1)

} // namespace Qorv::UI
