#pragma once

namespace Qorv {

class IPayer;

/// The rate-us check a board tile runs when a merge first creates a ship above level 4: it may
/// queue the rate-us page. A component of the tile's template implements it; a tile without one
/// skips the check.
class IRateUsCheck {
public:
    virtual ~IRateUsCheck() = default;
    /// Runs the check for the player of payer.
    virtual void Init(IPayer* payer) = 0;
};

} // namespace Qorv
