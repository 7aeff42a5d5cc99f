#pragma once

#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceWeapon.h"

namespace Qorv {

/// The weapons of the rifle-duel edition (ReferenceType::Weapons).
class ReferenceWeapons : public ReferenceCollectionOf<ReferenceWeapon> {};

} // namespace Qorv
