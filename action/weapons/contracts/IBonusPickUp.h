#pragma once

namespace Qorv {

/// A pick-up bonus lying on the ground.
class IBonusPickUp {
public:
    virtual ~IBonusPickUp() = default;
};

} // namespace Qorv
