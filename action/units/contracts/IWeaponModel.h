#pragma once

#include "action/units/contracts/IModel.h"

namespace Engine {
class Animator;
}

namespace Qorv {

class IModulesController;

/// A weapon's model: its own animation state machine and modules.
class IWeaponModel : public virtual IModel {
public:
    ~IWeaponModel() override = default;

    virtual Engine::Animator* Animator() const = 0;
    virtual IModulesController* ModulesController() const = 0;
};

} // namespace Qorv
