#pragma once

#include "core/bus/MessageParameters.h"

namespace Qorv::MapChecks {

/// True when a LevelLoaded message names a map of the hangar kind; false for another map or none.
bool HangarLoaded(const MessageParameters& parameters);

} // namespace Qorv::MapChecks
