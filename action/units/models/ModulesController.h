#pragma once

#include "action/units/contracts/IModulesController.h"
#include "action/units/models/Module.h"
#include "engine/Fields.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Qorv {

/// A weapon model's modules (design data), found by slot; of two modules of one slot the later
/// counts. The table is built at the first look-up and not rebuilt later.
class ModulesController : public IModulesController {
public:
    /// The module of the slot, or nullptr.
    IModule* GetModule(ModuleSlot slot) override;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, modules); }

    std::vector<Module> modules;

private:
    // Positions in modules, so that a list changed later never leaves the table pointing nowhere.
    std::map<ModuleSlot, size_t> dictionary;
    bool built = false;
};

} // namespace Qorv
