#pragma once

#include "action/weapons/contracts/IAttackSphere.h"
#include "action/weapons/contracts/IColliderInfoContainer.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// The collider-information registry of the follower edition (StaticType::CollidersContainer,
/// the key the action core's colliders registry also takes: the last registered wins). It files
/// records by collider. Its colliders-registry members do nothing, so weapons find no target
/// while it holds the key. Both sides of an entry are held weakly: a destroyed collider or record
/// reads as unknown. Description "[ColliderInfoContainer] " + the object's name.
class ColliderInfoContainer : public SceneBehaviourBase, public StaticService, public IColliderInfoContainer {
public:
    ColliderInfoContainer() : StaticService(SubscriberList::Walk::Snapshot, NullSubscriber::Ignored) {}

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CollidersContainer; }
    bool IsEmpty() const override { return false; }
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    void AddCollidable(const std::vector<Engine::Collider*>&, ICollider*) override {}
    void AddCollidable(Engine::Collider*, ICollider*) override {}
    void RemoveCollidable(const std::vector<Engine::Collider*>&) override {}
    ICollider* GetCollider(Engine::Collider*) override { return nullptr; }

    /// Files the record under its Collider, replacing what was there; a record without a collider
    /// is not filed. A record filed before under another collider leaves that entry.
    void Register(ColliderInfo* info) override;
    /// Removes the record's entries.
    void UnRegister(ColliderInfo* info) override;
    ColliderInfo* GetInfo(Engine::Collider* collider) override;

protected:
    void OnCreated() override { RegisterInstance(); }
    void OnDestroyed() override { UnregisterInstance(); }

private:
    struct Entry {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<ColliderInfo> info;
    };
    std::unordered_map<const Engine::Collider*, Entry> dictionary;
};

} // namespace Qorv
