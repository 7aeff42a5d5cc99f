#pragma once

#include "engine/EnumNames.h"

namespace Qorv::UI {

/// When an Instantiator loads its folder by itself: Never (only on request), when its object is
/// Created, or when it Started.
QORV_ENUM(Method, int, Never = 0, Created = 1, Started = 2)

} // namespace Qorv::UI
