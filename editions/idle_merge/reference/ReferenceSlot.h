#pragma once

#include "data/reference/Reference.h"

namespace Qorv {

/// The designer kind of a board slot ("slots.usual"); it has no fields of its own.
class ReferenceSlot : public Reference {};

} // namespace Qorv
