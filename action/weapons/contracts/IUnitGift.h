#pragma once

namespace Qorv {

// Parts of the follower edition that a collider record only finds on its object and hands out;
// the edition implements them and reads them back as its own classes.

/// A gift lying on the ground.
class IUnitGift {
public:
    virtual ~IUnitGift() = default;
};

} // namespace Qorv
