#include "action/weapons/damage/CollidersContainer.h"

#include "action/weapons/contracts/ICollider.h"
#include "engine/physics/Collider.h"

namespace Qorv {

void CollidersContainer::Prune() {
    for (auto it = collidableObjects.begin(); it != collidableObjects.end();)
        it = it->second.Alive() ? std::next(it) : collidableObjects.erase(it);
}

void CollidersContainer::AddCollidable(const std::vector<Engine::Collider*>& colliders, ICollider* object) {
    // A unit's colliders come as a list: the entries of things gone since are dropped once here.
    Prune();
    for (Engine::Collider* collider : colliders) AddCollidable(collider, object);
}

void CollidersContainer::AddCollidable(Engine::Collider* collider, ICollider* object) {
    if (!collider || !object) return;
    Entry entry{Engine::Ref<Engine::Collider>(collider), Engine::Ref<ICollider>(object)};
    // A thing that cannot be watched could outlive its entry: it is not listed.
    if (!entry.Alive()) return;
    auto it = collidableObjects.find(collider);
    if (it == collidableObjects.end()) collidableObjects.emplace(collider, std::move(entry));
    else if (!it->second.Alive()) it->second = std::move(entry); // a dead entry at a reused address
}

void CollidersContainer::RemoveCollidable(const std::vector<Engine::Collider*>& colliders) {
    for (Engine::Collider* collider : colliders) collidableObjects.erase(collider);
}

ICollider* CollidersContainer::GetCollider(Engine::Collider* collider) {
    auto it = collidableObjects.find(collider);
    if (it == collidableObjects.end()) return nullptr;
    if (!it->second.Alive() || it->second.collider.Get() != collider) {
        collidableObjects.erase(it);
        return nullptr;
    }
    return it->second.object.Get();
}

size_t CollidersContainer::Count() {
    Prune();
    return collidableObjects.size();
}

} // namespace Qorv
