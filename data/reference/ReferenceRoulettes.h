#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceRoulette.h"

namespace Qorv {

/// The roulettes (ReferenceType::Roulettes).
class ReferenceRoulettes : public ReferenceCollectionOf<ReferenceRoulette> {};

} // namespace Qorv
