/*
 * Stores or reloads the inherited parameter list entry by entry; each entry is dereferenced, so
 * none may be null.
 */
#include "data/profile/PrefsSaves.h"

namespace Qorv {

void PrefsSaves::Save() {
    for (const std::shared_ptr<SaveParameter>& parameter : parameters) parameter->SaveToSystem();
}

void PrefsSaves::Load() {
    for (const std::shared_ptr<SaveParameter>& parameter : parameters) parameter->LoadFromSystem();
}

} // namespace Qorv
