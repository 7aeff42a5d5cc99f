#pragma once

#include "data/ReferenceCollection.h"
#include "data/ReferenceWeapon.h"

namespace Qorv {

/// The weapons of the rifle-duel edition (ReferenceType::Weapons).
class ReferenceWeapons : public ReferenceCollectionOf<ReferenceWeapon> {};

} // namespace Qorv
