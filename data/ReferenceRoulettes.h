#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceRoulette.h"

namespace Qorv {

/// The roulettes (ReferenceType::Roulettes).
class ReferenceRoulettes : public ReferenceCollectionOf<ReferenceRoulette> {};

} // namespace Qorv
