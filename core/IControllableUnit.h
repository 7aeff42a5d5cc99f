#pragma once

namespace Qorv {

/// A controllable unit of the action editions, as the content layer sees it: whether it is the
/// local player's own. The units layer's controller contract (IUnitController) extends it, so
/// every unit controller answers it.
class IControllableUnit {
public:
    virtual ~IControllableUnit() = default;
    /// True for the unit the local player drives.
    virtual bool IsMine() const = 0;
};

} // namespace Qorv
