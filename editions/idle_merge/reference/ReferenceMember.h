#pragma once

#include "data/reference/ReferenceBase.h"

namespace Qorv {

/// A member record of the idle merge edition (ReferenceType::Members): the base keys "id",
/// "order" and "type" only; there is no player record of it.
class ReferenceMember : public ReferenceBase {};

} // namespace Qorv
