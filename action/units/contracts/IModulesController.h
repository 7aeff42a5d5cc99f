#pragma once

#include "action/units/contracts/ModuleSlot.h"

namespace Qorv {

class IModule;

/// A weapon model's modules.
class IModulesController {
public:
    virtual ~IModulesController() = default;

    /// The module of a slot, or nullptr.
    virtual IModule* GetModule(ModuleSlot slot) = 0;
};

} // namespace Qorv
