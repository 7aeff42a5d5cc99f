#pragma once

#include "action/weapons/contracts/ColliderType.h"
#include "action/weapons/contracts/IHPSystemProcessor.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "engine/physics/Collider.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "action/weapons/damage/ColliderDependence.h"

namespace Qorv {

class Clamper;
class IAimingTarget;
class INetPlayer;
class ISettingsContainer;

/// The multiplier a collider's name gives: "Head" 10, "Rear" 2, "Left" and "Right" 1.5, "Hand" and
/// "Foot" 0.5, anything else 1 (exact, case-sensitive names).
float MultiplierOfName(const std::string& name);

/// A unit's hit points: a Clamper of the unit's HP setting, a multiplier per collider and a hit
/// processor that turns hits into damage. At the minimum the unit dies: Message::Destroy to its
/// subscribers, its tree moves to layerOnDestroy ("ParallelWorld"), and a local unit comes back
/// 7 seconds later at a spawn point of its team, on the layers each of its objects had before it
/// died (so a bot is hit again and an own unit found again). Damage and respawn go to the other
/// peers through the hit points registry. Designer fields: "colliders", "colliderDependences",
/// "destroyEffect", "offsetBar", "changeLayerOnDestroy", "layerOnDestroy".
class HitPointsSystem : public SceneBehaviourBase, public SubscriberSender, public IHitPointsSystem {
public:
    /// Seconds between death and respawn.
    static constexpr float RespawnDelay = 7.0f;

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<ColliderDependence> colliderDependences;
    int destroyEffect = 0;
    glm::vec3 offsetBar{0.0f, 2.3f, 0.0f};
    bool changeLayerOnDestroy = false;
    std::string layerOnDestroy = "ParallelWorld";

    HitPointsSystem();
    ~HitPointsSystem() override;

    void DeclareFields(Engine::FieldVisitor& v);

    /// Takes every active collider of the unit's tree with its multiplier by name, and the unit's
    /// settings holder. The unit loaders call it right after adding the component.
    void Init();

    // IHitPointsSystem
    Clamper* HitPoints() override;
    int ViewID() const override;
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    bool Damage(int performerId, int colliderType, float damage) override;
    // ICollider
    std::string Name() const override { return Owner()->Name(); }
    ITeam* TeamController() const override { return const_cast<HitPointsSystem*>(this); }
    void Process(int performerId, Engine::Collider* collider, Settings* parameters, glm::vec3 point, int team) override;
    // ITeam
    int Team() const override;
    void SetTeam(int) override {}
    // ISender / ISubscriber
    std::string Description() const override { return Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    /// A null subscriber is refused with the warning "Subscriber is null! {name}".
    void AddSubscriber(ISubscriber* subscriber) override;
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    /// The damage applied here, without relaying it. True when the unit died of it.
    bool DamageReceive(int performerId, int colliderType, float damage);
    /// The death: Message::Destroy, the layer, the UI, the network and the respawn routine.
    void Die(int performerId, int colliderType);
    /// Back at a place: position and rotation, full hit points, the layers it had, Message::Respawn.
    void RespawnReceive(glm::vec3 position, glm::quat rotation);
    /// Here and at the other peers.
    void Respawn(Engine::SceneObject* point);
    /// After the processor's respawn: layers, the UI and Message::Respawn.
    void RespawnComplete();

    INetPlayer* Player() const;
    const std::map<const Engine::Collider*, ColliderDependence>& Dependencies();
    IHPSystemProcessor* Processor();
    /// Replaces the hit processor (nullptr: the default one at the next hit).
    void SetProcessor(std::unique_ptr<IHPSystemProcessor> value);
    ISettingsContainer* Container() const { return container.Get(); }
    void SetContainer(ISettingsContainer* value);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine RespawnRoutine(HitPointsSystem* self);
    std::vector<Engine::Collider*> LiveColliders() const;

    Engine::Ref<ISettingsContainer> container;
    std::vector<Engine::Ref<IAimingTarget>> aimingTargets;
    mutable Engine::Ref<INetPlayer> player;
    std::unique_ptr<IHPSystemProcessor> processor;
    std::shared_ptr<Clamper> hitPoints;
    std::map<const Engine::Collider*, ColliderDependence> dependencies;
    bool dependenciesBuilt = false;
    // The layer of every object of the unit's tree when it died, given back on respawn.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>> aliveLayers;
};

} // namespace Qorv
