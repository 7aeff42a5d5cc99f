#pragma once

namespace Qorv {

class IWeaponEntity;

/// The player's weapons collection of the rifle-duel edition (ReferenceType::Weapons) as the
/// weapon views read it; the collection itself raises its change callback on every change.
class IDataWeapons {
public:
    virtual ~IDataWeapons() = default;

    /// The weapon in use: that of the first record, in collection order, marked used; nullptr when
    /// none is.
    virtual IWeaponEntity* Current() const = 0;
};

} // namespace Qorv
