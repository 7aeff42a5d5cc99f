/*
 * Resolves a slot to a module through a lazily filled index table; the returned pointer aims into
 * modules, so resizing that vector invalidates it.
 */
#include "action/units/models/ModulesController.h"

namespace Qorv {

IModule* ModulesController::GetModule(ModuleSlot slot) {
    if (!built) {
        for (size_t i = 0; i < modules.size(); ++i) dictionary.insert_or_assign(modules[i].slot, i);
        built = true;
    }
    const auto found = dictionary.find(slot);
    if (found == dictionary.end() || found->second >= modules.size()) return nullptr;
    return &modules[found->second];
}

} // namespace Qorv
