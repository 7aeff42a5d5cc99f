#pragma once

#include "core/IStatic.h"

namespace Qorv {

class IUnitController;

/// The running game manager of an action edition (StaticType::GameManager), as far as the units
/// and world objects ask it.
class IGameManager : public virtual IStatic {
public:
    ~IGameManager() override = default;

    /// The unit the local player controls now, or nullptr.
    virtual IUnitController* Current() const = 0;
};

} // namespace Qorv
