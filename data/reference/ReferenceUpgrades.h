#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceUpgrade.h"

namespace Qorv {

/// The upgrades of one office department (nested in its designer record).
class ReferenceUpgrades : public ReferenceCollectionOf<ReferenceUpgrade> {};

} // namespace Qorv
