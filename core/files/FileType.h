#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Kinds of files the file store finds by kind rather than by collection; player-data files are None.
QORV_ENUM(FileType, int32_t, None = 0, Profile = 1, Localization = 2)

} // namespace Qorv
