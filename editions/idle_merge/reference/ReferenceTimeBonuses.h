#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceTimeBonus.h"

namespace Qorv {

/// The timed boosts of the idle merge edition (ReferenceType::TimeBonuses).
class ReferenceTimeBonuses : public ReferenceCollectionOf<ReferenceTimeBonus> {};

} // namespace Qorv
