#pragma once

#include "action/weapons/contracts/ICollidersContainer.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"

#include <unordered_map>
#include <vector>

namespace Qorv {

/// The colliders registry of the action core (StaticType::CollidersContainer): the hittable thing
/// behind each physics collider. It lives across scene loads while the things it names do not, so
/// it holds both weakly: a collider or a thing that was destroyed reads as unknown and its entry
/// goes, and a new collider that takes a destroyed one's place in memory is never taken for it.
/// The first thing added for a collider keeps it while it lives. Description "[CollidersContainer] "
/// + the object's name.
class CollidersContainer : public SceneBehaviourBase, public StaticService, public ICollidersContainer {
public:
    CollidersContainer() : StaticService(SubscriberList::Walk::Snapshot, NullSubscriber::Ignored) {}

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CollidersContainer; }
    bool IsEmpty() const override { return false; }
    std::string Description() const override { return "[CollidersContainer] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    void AddCollidable(const std::vector<Engine::Collider*>& colliders, ICollider* object) override;
    void AddCollidable(Engine::Collider* collider, ICollider* object) override;
    void RemoveCollidable(const std::vector<Engine::Collider*>& colliders) override;
    ICollider* GetCollider(Engine::Collider* collider) override;

    /// Entries whose collider and thing both still live (the others are dropped on the way).
    size_t Count();

protected:
    void OnCreated() override { RegisterInstance(); }
    void OnDestroyed() override { UnregisterInstance(); }

private:
    struct Entry {
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<ICollider> object;
        bool Alive() const { return collider && object; }
    };
    void Prune();

    std::unordered_map<const Engine::Collider*, Entry> collidableObjects;
};

} // namespace Qorv
