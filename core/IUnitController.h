#pragma once

namespace Qorv {

/// A controllable unit of the action editions, as the content layer sees it: whether it is the
/// local player's own. The units layer's controllers implement it (and extend it).
class IUnitController {
public:
    virtual ~IUnitController() = default;
    /// True for the unit the local player drives.
    virtual bool IsMine() const = 0;
};

} // namespace Qorv
