#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The form of an item-shop message (its first parameter): a request, an answer or a plain note.
QORV_ENUM(MessageType, int32_t, Request = 0, Answer = 1, Simple = 2)

} // namespace Qorv
