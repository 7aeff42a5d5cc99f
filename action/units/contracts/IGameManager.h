#pragma once

#include "core/IStatic.h"

namespace Qorv {

class IUnitController;

/// The round manager of an action edition (StaticType::GameManager), as the unit controllers reach
/// it: the unit the player drives and the target finder. Members in slot order; the manager's
/// other members join as their callers are built.
class IGameManager : public virtual IStatic {
public:
    ~IGameManager() override = default;

    /// Makes the controller the unit the player drives.
    virtual void SetCurrent(IUnitController* controller) = 0;
    /// The listed unit within 60 units that lies most nearly ahead of unit, or nullptr.
    virtual IUnitController* GetAngleTech(IUnitController* unit) = 0;
};

} // namespace Qorv
