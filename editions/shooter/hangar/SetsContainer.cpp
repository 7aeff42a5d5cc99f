/*
 * Hands out the designer's sets as plain pointers and undoes the UI subscription and the service
 * registration on destruction.
 */
#include "editions/shooter/hangar/SetsContainer.h"

#include "core/registry/ExtensionsBase.h"

namespace Qorv {

std::vector<ICloakSet*> SetsContainer::Sets() const {
    std::vector<ICloakSet*> out;
    // Skipped references shift later positions.
    for (const auto& set : sets)
        if (CloakSet* found = set.Get()) out.push_back(found);
    return out;
}

void SetsContainer::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    UnregisterInstance();
}

} // namespace Qorv
