#pragma once

namespace Qorv {

// Parts of the follower edition that a collider record only finds on its object and hands out;
// the edition implements them and reads them back as its own classes.

/// A gift lying on the ground.
class IUnitGift {
public:
    virtual ~IUnitGift() = default;
};

/// A pick-up bonus lying on the ground.
class IBonusPickUp {
public:
    virtual ~IBonusPickUp() = default;
};

/// The dresser of a unit's model.
class IUnitCustomizer {
public:
    virtual ~IUnitCustomizer() = default;
};

} // namespace Qorv
