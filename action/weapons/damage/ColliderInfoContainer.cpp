/*
 * Files collider records under the address of their collider, so a physics hit can be turned back
 * into the record behind it. Register and UnRegister sweep out dead entries as they go, and
 * GetInfo drops a stale one when it meets it. Nothing here owns a collider or a record.
 */
#include "action/weapons/damage/ColliderInfoContainer.h"

#include "engine/physics/Collider.h"

namespace Qorv {

std::string ColliderInfoContainer::Description() const {
    return "[ColliderInfoContainer] " + (Owner() ? Owner()->Name() : std::string());
}

void ColliderInfoContainer::Register(ColliderInfo* info) {
    Engine::Collider* collider = info ? info->Collider() : nullptr;
    if (!collider) return;
    // One entry a record: the one under a collider it no longer has goes.
    UnRegister(info);
    dictionary[collider] = Entry{Engine::Ref<Engine::Collider>(collider), Engine::Ref<ColliderInfo>(info)};
}

void ColliderInfoContainer::UnRegister(ColliderInfo* info) {
    // One pass also clears entries whose collider or record is gone; with a null record it does
    // just that.
    std::erase_if(dictionary, [info](const auto& item) {
        const Entry& e = item.second;
        return !e.collider.Get() || !e.info.Get() || e.info.Get() == info;
    });
}

ColliderInfo* ColliderInfoContainer::GetInfo(Engine::Collider* collider) {
    auto it = dictionary.find(collider);
    if (it == dictionary.end()) return nullptr;
    // The key is a bare address, which a new collider may reuse; comparing the weak reference
    // keeps it from getting the old collider's record.
    if (it->second.collider.Get() != collider || !it->second.info.Get()) {
        dictionary.erase(it);
        return nullptr;
    }
    return it->second.info.Get();
}

} // namespace Qorv
