#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"

namespace Qorv {

/// The upgrade lines of the idle merge edition (ReferenceType::PermatentBonuses).
class ReferencePermanentBonuses : public ReferenceCollectionOf<ReferencePermanentBonus> {};

} // namespace Qorv
