#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceUpgrade.h"

namespace Qorv {

/// The upgrades of one office department (nested in its designer record).
class ReferenceUpgrades : public ReferenceCollectionOf<ReferenceUpgrade> {};

} // namespace Qorv
