#pragma once

#include "data/contracts/IDataWeapons.h"
#include "data/player/DataCollection.h"
#include "editions/minor/kestrum/DataWeapon.h"

namespace Qorv::KESTRUM {

/// The player's rifles (ReferenceType::Weapons), one file of the profile. A record for a new
/// designer rifle takes the count of records before it as its id (or the next free one).
class DataWeapons : public DataCollectionOf<DataWeapon, ReferenceType::Weapons>, public IDataWeapons {
public:
    /// The designer rifle of the first record in use, or nullptr.
    IWeaponEntity* Current() const override;
    /// The designer rifle of a uniformly drawn record, or nullptr for an empty collection.
    IWeaponEntity* Random() const;
};

} // namespace Qorv::KESTRUM
