/*
 * Keeps a unit's hit points and takes it through damage, death and respawn. A weapon's hit enters
 * at Process and goes to the processor; Damage relays an amount to the other peers and then
 * applies it through DamageReceive, which calls Die when the minimum is reached. Die tells the
 * subscribers, may switch layers and, for a local unit, starts the timed respawn, which ends in
 * RespawnComplete. OnStarted gathers subscribers and enters the unit in the colliders and hit
 * points registries; OnDestroyed takes it out again.
 */
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/damage/ColliderDependence.h"

#include "action/units/ActionLayers.h"
#include "action/units/animator/AnimatorSystem.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/units/contracts/ISync.h"
#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IAimingTarget.h"
#include "action/weapons/contracts/ICollidersContainer.h"
#include "action/weapons/contracts/IHitPointsContainer.h"
#include "action/units/contracts/INetEventsDispatcher.h"
#include "action/weapons/contracts/DestroyType.h"
#include "action/weapons/damage/HPSystemProcessor.h"
#include "action/weapons/damage/SimpleHPSystemProcessor.h"
#include "content/audio/ISoundSettings.h"
#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IRespawnController.h"
#include "core/types/ResultContext.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

#include <functional>

namespace Qorv {

namespace {

ICollidersContainer* CollidersRegistry() {
    // The cast gives nullptr when the registered service is of another kind, so callers test the
    // result.
    return dynamic_cast<ICollidersContainer*>(ExtensionsBase::Instance(StaticType::CollidersContainer));
}

IHitPointsContainer* HitPointsRegistry() {
    return dynamic_cast<IHitPointsContainer*>(ExtensionsBase::Instance(StaticType::HitPointsContainer));
}

// Visits the object itself first, then its children, depth first.
void EachInTree(Engine::SceneObject* object, const std::function<void(Engine::SceneObject*)>& visit) {
    if (!object) return;
    visit(object);
    for (Engine::SceneObject* child : object->Children()) EachInTree(child, visit);
}

} // namespace

// The match is exact and case-sensitive, and any other name counts as 1. A hit worth 20 becomes
// 200 on "Head", 30 on "Left" and 10 on "Foot".
float MultiplierOfName(const std::string& name) {
    if (name == "Head") return 10.0f;
    if (name == "Rear") return 2.0f;
    if (name == "Left" || name == "Right") return 1.5f;
    if (name == "Hand" || name == "Foot") return 0.5f;
    return 1.0f;
}

HitPointsSystem::HitPointsSystem() = default;
HitPointsSystem::~HitPointsSystem() = default;

void HitPointsSystem::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, colliders);
    QORV_FIELD(v, colliderDependences);
    QORV_FIELD(v, destroyEffect);
    QORV_FIELD(v, offsetBar);
    QORV_FIELD(v, changeLayerOnDestroy);
    QORV_FIELD(v, layerOnDestroy);
}

// Rebuilds both collider lists from the enabled colliders in the object's tree, replacing what the
// designer set. It does not touch the colliders registry: OnStarted enters the list there, so the
// list should be ready by then.
void HitPointsSystem::Init() {
    colliders.clear();
    colliderDependences.clear();
    for (Engine::Collider* collider : Owner()->GetComponentsInChildren<Engine::Collider>()) {
        if (!collider->Enabled()) continue;
        colliders.emplace_back(collider);
        // The collider's own object, not the unit, gives the name that sets the multiplier.
        const std::string name = collider->Owner()->Name();
        colliderDependences.emplace_back(name, collider, MultiplierOfName(name));
    }
    // The map is a cache of colliderDependences; without this, Dependencies would go on returning
    // the old one.
    dependenciesBuilt = false;
    SetContainer(Owner()->GetComponent<ISettingsContainer>());
}

void HitPointsSystem::SetContainer(ISettingsContainer* value) {
    container.Reset(value);
    // Drops the cached value so that the next HitPoints call reads it from the new holder.
    hitPoints.reset();
}

Clamper* HitPointsSystem::HitPoints() {
    // Fetched on first use and kept. While there is no holder the result stays null and a later
    // call tries again.
    if (!hitPoints && container) hitPoints = container->GetSetting(SettingName::HP);
    return hitPoints.get();
}

INetPlayer* HitPointsSystem::Player() const {
    // Looked up again for as long as none is found, so a player component added later is still
    // picked up.
    if (!player) player.Reset(Owner()->GetComponent<INetPlayer>());
    return player.Get();
}

int HitPointsSystem::ViewID() const {
    INetPlayer* identity = Player();
    ISync* sync = identity ? identity->Sync() : nullptr;
    // -1 stands for a unit with no player or no sync.
    return sync ? sync->ViewID() : -1;
}

int HitPointsSystem::Team() const {
    INetPlayer* identity = Player();
    return identity ? identity->TeamID() : 0;
}

const std::map<const Engine::Collider*, ColliderDependence>& HitPointsSystem::Dependencies() {
    // Built once from the list, so code that changes colliderDependences must also clear
    // dependenciesBuilt, as Init does.
    if (!dependenciesBuilt) {
        dependencies.clear();
        // A later entry for the same collider wins.
        for (const ColliderDependence& dependence : colliderDependences)
            if (dependence.Collider()) dependencies[dependence.Collider()] = dependence;
        dependenciesBuilt = true;
    }
    return dependencies;
}

IHPSystemProcessor* HitPointsSystem::Processor() {
    if (!processor) {
        // A SimpleHPSystemProcessor is the default when none was set before the first use.
        processor = std::make_unique<SimpleHPSystemProcessor>();
        processor->Init(this);
    }
    return processor.get();
}

// The new processor is bound to this system at once. Passing null discards the current one, and
// the next Processor call makes the default again.
void HitPointsSystem::SetProcessor(std::unique_ptr<IHPSystemProcessor> value) {
    processor = std::move(value);
    if (processor) processor->Init(this);
}

void HitPointsSystem::AddSubscriber(ISubscriber* subscriber) {
    // Lets OnStarted pass registry lookups straight in: a service that is absent costs a warning
    // and is skipped.
    if (!subscriber) {
        Engine::Log::Warning("Subscriber is null! " + Owner()->Name(), this);
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

// Hands the hit to the processor, which works out the damage; the vector argument is not passed
// on.
void HitPointsSystem::Process(int performerId, Engine::Collider* collider, Settings* parameters, glm::vec3,
                              int team) {
    Engine::Log::Info("[" + Name() + "] Process: " + (parameters ? parameters->ToString() : std::string()), this);
    Processor()->Process(performerId, collider, parameters, team);
}

bool HitPointsSystem::Damage(int performerId, int colliderType, float damage) {
    // The other peers are told first, then the same amount is applied here. Peers apply it with
    // DamageReceive, so it is not sent round again.
    if (IHitPointsContainer* registry = HitPointsRegistry())
        registry->Damage(ViewID(), damage, performerId, colliderType);
    return DamageReceive(performerId, colliderType, damage);
}

// Applies damage on this peer alone and returns true just when this hit brought the hit points to
// their minimum. A unit with 30 left that takes 12 keeps 18 and, with a minimum of 0, the result
// is false.
bool HitPointsSystem::DamageReceive(int performerId, int colliderType, float damage) {
    const std::string line = Name() + " Damage: " + std::to_string(damage) + "; Performer: " +
                             std::to_string(performerId) + "; Collider: " + std::to_string(colliderType);
    Engine::Log::Warning(line, this);
    Clamper* hp = HitPoints();
    if (!hp) {
        Engine::Log::Error(Name() + ": no hit points (no settings holder)", this);
        return false;
    }
    // A unit already at the minimum is turned away before the subtraction, so further hits do not
    // run Die a second time.
    if (hp->Minimum()) {
        Engine::Log::Error(line + "! Hit Points MINIMUM! Respawn, please!", this);
        return false;
    }
    hp->current -= damage;
    INetPlayer* identity = Player();
    // Sent before the death check, so the UI gets the final value ahead of the death result.
    if (identity && identity->IsMine())
        ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::ParameterChanged,
                                 {SettingName::HP, hp->current, hp->max});
    if (hp->Minimum()) {
        Die(performerId, colliderType);
        return true;
    }
    return false;
}

void HitPointsSystem::Die(int performerId, int colliderType) {
    Engine::Log::Warning(Name() + " Die: Performer: " + std::to_string(performerId) +
                             "; Collider: " + std::to_string(colliderType),
                         this);
    // The fourth value is a bool telling whether the killing collider type was Head.
    Event(Qorv::Message::Destroy, {Team(), ViewID(), performerId, colliderType == static_cast<int>(ColliderType::Head),
                                   DestroyType::HPSystem});
    if (!layerOnDestroy.empty()) {
        const int layer = NameToLayer(layerOnDestroy);
        // An unknown layer name is logged and the objects keep their layers; the rest of the death
        // goes on.
        if (layer < 0) {
            Engine::Log::Error(Name() + ": no layer '" + layerOnDestroy + "'", this);
        } else {
            // Kept so that the respawn gives every object the layer it had alive.
            aliveLayers.clear();
            // The old layer has to be stored before SetLayer overwrites it. The object is held
            // weakly, since it may be destroyed before the respawn.
            EachInTree(Owner(), [this, layer](Engine::SceneObject* object) {
                aliveLayers.emplace_back(Engine::Ref<Engine::SceneObject>(object), object->Layer());
                object->SetLayer(layer);
            });
        }
    }
    INetPlayer* identity = Player();
    if (identity && identity->IsMine())
        ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::Result, {ResultContext::PlayerDead, true});
    // IsMine decides what the UI hears, IsLocal who announces the death and runs the respawn
    // timer. They are tested separately, so a unit may have one without the other.
    if (identity && identity->IsLocal()) {
        if (auto* events = dynamic_cast<INetEventsDispatcher*>(ExtensionsBase::Instance(StaticType::NetEventsDispatcher)))
            events->RaiseEventAll(NetEvent::PlayerDead, {ViewID(), performerId});
        // An inactive or disabled unit gets no timed respawn and waits for a call to Respawn or
        // RespawnReceive.
        if (IsActiveAndEnabled()) StartRoutine(RespawnRoutine(this));
    }
    // The targets were gathered in OnStarted; those destroyed since are skipped.
    for (const auto& target : aimingTargets)
        if (IAimingTarget* aimed = target.Get()) aimed->Send();
}

Engine::Routine HitPointsSystem::RespawnRoutine(HitPointsSystem* self) {
    co_await Engine::WaitSeconds(RespawnDelay);
    auto* spawns = dynamic_cast<IRespawnController*>(ExtensionsBase::Instance(StaticType::RespawnController));
    // The team is read after the wait, so a unit that changed team while dead gets a point of its
    // new team.
    Engine::SceneObject* point = spawns ? spawns->GetPoint(self->Team(), 2.0f) : nullptr;
    if (!point) {
        Engine::Log::Warning(self->Name() + ": no respawn point for team " + std::to_string(self->Team()) +
                                 "; the unit stays dead",
                             self);
        co_return;
    }
    self->Respawn(point);
}

// Respawns the unit here first, then relays the same place to the other peers. Without a point
// nothing happens.
void HitPointsSystem::Respawn(Engine::SceneObject* point) {
    if (!point) return;
    const glm::vec3 position = point->Position();
    const glm::quat rotation = point->Rotation();
    RespawnReceive(position, rotation);
    if (IHitPointsContainer* registry = HitPointsRegistry()) registry->Respawn(ViewID(), position, rotation);
}

void HitPointsSystem::RespawnReceive(glm::vec3 position, glm::quat rotation) {
    Owner()->SetPosition(position);
    Owner()->SetRotation(rotation);
    // The unit is moved before the processor revives it, so the Respawn event sent from
    // RespawnComplete finds it at its new place.
    Processor()->Respawn();
}

// The last step of a respawn, called by the processor once the hit points are full. It undoes what
// Die did to the layers, updates the UI of the unit's own player, and then tells the subscribers.
void HitPointsSystem::RespawnComplete() {
    for (const auto& [object, layer] : aliveLayers)
        if (Engine::SceneObject* alive = object.Get()) alive->SetLayer(layer);
    aliveLayers.clear();
    INetPlayer* identity = Player();
    if (identity && identity->IsMine()) {
        if (Clamper* hp = HitPoints())
            ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::ParameterChanged,
                                     {SettingName::HP, hp->current, hp->max});
        // Counterpart of the PlayerDead result that Die sent with true.
        ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::Result, {false});
    }
    Event(Qorv::Message::Respawn, {});
}

// The list may hold colliders destroyed since it was filled; they are left out so the registry
// gets no null.
std::vector<Engine::Collider*> HitPointsSystem::LiveColliders() const {
    std::vector<Engine::Collider*> out;
    for (const auto& collider : colliders)
        if (collider) out.push_back(collider.Get());
    return out;
}

void HitPointsSystem::OnStarted() {
    for (Qorv::StaticType type : {Qorv::StaticType::Statistics, Qorv::StaticType::Master,
                                  Qorv::StaticType::BattleRankSystem})
        AddSubscriber(ExtensionsBase::Instance(type));
    // The main camera follows the events of the unit flagged IsMine, not those of other units.
    INetPlayer* identity = Player();
    if (identity && identity->IsMine())
        AddSubscriber(dynamic_cast<ISubscriber*>(ExtensionsBase::Instance(StaticType::MainCamera)));
    // These parts are optional: each is tested first, so a missing one gives no warning.
    if (auto* handler = Owner()->GetComponentInChildren<IAnimatorHandler>()) AddSubscriber(handler);
    if (auto* sounds = Owner()->GetComponentInChildren<ISoundSettings>()) AddSubscriber(sounds);
    if (auto* controller = Owner()->GetComponentInChildren<IUnitController>()) AddSubscriber(controller);
    // When just the dependences were filled in, their colliders serve as the list; otherwise the
    // unit would register none and could not be found by a hit.
    if (colliders.empty())
        for (const ColliderDependence& dependence : colliderDependences)
            if (dependence.Collider()) colliders.emplace_back(dependence.Collider());
    if (ICollidersContainer* registry = CollidersRegistry()) registry->AddCollidable(LiveColliders(), this);
    if (IHitPointsContainer* registry = HitPointsRegistry()) registry->Register(this);
    // The unit's animator system plays the hits and the death.
    if (auto* animatorSystem = Owner()->GetComponent<AnimatorSystem>()) AddSubscriber(animatorSystem);
    aimingTargets.clear();
    for (IAimingTarget* target : Owner()->GetComponentsInChildren<IAimingTarget>()) aimingTargets.emplace_back(target);
}

// Leaves the master and both registries. Colliders already destroyed are not in the list handed
// over; CollidersContainer drops such entries itself when it next meets them.
void HitPointsSystem::OnDestroyed() {
    if (auto* master = dynamic_cast<IMaster*>(ExtensionsBase::Instance(StaticType::Master))) {
        master->RemoveSubscriber(this);
        master->RemoveHPSystem(this);
    }
    if (ICollidersContainer* registry = CollidersRegistry()) registry->RemoveCollidable(LiveColliders());
    if (IHitPointsContainer* registry = HitPointsRegistry()) registry->UnRegister(this);
}

} // namespace Qorv
