#pragma once

#include "engine/EnumNames.h"

namespace Engine {

/// Whether a query meets triggers: as Physics::QueriesHitTriggers says, always, or never.
QORV_ENUM(QueryTriggerInteraction, int, UseGlobal = 0, Ignore = 1, Collide = 2)

} // namespace Engine
