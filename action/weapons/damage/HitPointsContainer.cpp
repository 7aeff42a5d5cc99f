/*
 * Carries damage and respawns between peers, keyed by view id. Outgoing calls are raised as
 * network events; incoming ones arrive through Reaction, are checked for sender and values, and
 * are then applied to the system found under that id. The receiving side calls DamageReceive and
 * RespawnReceive, which do not come back here, so an event is not relayed again. The subscription
 * made in OnStarted and ended in OnDestroyed is what brings the events in.
 */
#include "action/weapons/damage/HitPointsContainer.h"

#include "action/units/contracts/INetEventsDispatcher.h"
#include "action/units/contracts/NetEvent.h"
#include "action/weapons/NetChecks.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"

#include <cmath>

namespace Qorv {

namespace {

INetEventsDispatcher* NetEvents() {
    return dynamic_cast<INetEventsDispatcher*>(ExtensionsBase::Instance(StaticType::NetEventsDispatcher));
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

void HitPointsContainer::Register(IHitPointsSystem* system) {
    // A later system with the same view id replaces the earlier one.
    if (system) dictionary[system->ViewID()] = Engine::Ref<IHitPointsSystem>(system);
}

void HitPointsContainer::UnRegister(IHitPointsSystem* system) {
    if (!system) return;
    auto it = dictionary.find(system->ViewID());
    // If another living system has since taken this view id, its entry stays; a dead entry is
    // cleared whoever asks.
    if (it != dictionary.end() && (it->second.Get() == system || !it->second)) dictionary.erase(it);
}

HitPointsSystem* HitPointsContainer::Find(int viewId) const {
    auto it = dictionary.find(viewId);
    // Gives nullptr for an unknown id, a destroyed system, or one that is not a HitPointsSystem.
    return it != dictionary.end() ? dynamic_cast<HitPointsSystem*>(it->second.Get()) : nullptr;
}

void HitPointsContainer::Damage(int viewId, float damage, int performerId, int colliderType) {
    if (INetEventsDispatcher* events = NetEvents())
        events->RaiseEvent(NetEvent::Damage, {viewId, damage, performerId, colliderType});
}

void HitPointsContainer::Respawn(int viewId, glm::vec3 position, glm::quat rotation) {
    if (INetEventsDispatcher* events = NetEvents()) events->RaiseEvent(NetEvent::Respawn, {viewId, position, rotation});
}

void HitPointsContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    if (message != Qorv::Message::NetMessageReceive) return;
    using ExtensionMethods::Get;
    // The event kind is read from the same parameters that carry its values.
    switch (Get<NetEvent>(parameters, 0)) {
    case NetEvent::Damage:
        Engine::Log::Error("Damage receive!" + ExtensionMethods::ToStringDebug(parameters), this);
        DamageEvent(parameters);
        break;
    case NetEvent::PlayerDead:
        Engine::Log::Error("PlayerDead receive!" + ExtensionMethods::ToStringDebug(parameters), this);
        break;
    case NetEvent::Respawn:
        Engine::Log::Error("Respawn receive!" + ExtensionMethods::ToStringDebug(parameters), this);
        RespawnEvent(parameters);
        break;
    default: break;
    }
}

void HitPointsContainer::DamageEvent(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // The index counts values of the asked type, not places in the list. For {7, 25.0f, 3, 1} the
    // integers 0, 1 and 2 are 7, 3 and 1, and float 0 is 25.
    const int viewId = Get<int>(parameters, 0);
    const float damage = Get<float>(parameters, 0);
    const int performerId = Get<int>(parameters, 1);
    const int colliderType = Get<int>(parameters, 2);
    if (!NetChecks::FromPerformerOrMaster(parameters, performerId, "Damage of view " + std::to_string(viewId)))
        return;
    HitPointsSystem* system = Find(viewId);
    if (!system) {
        Engine::Log::Error("Hp system '" + std::to_string(viewId) + "' is not found", this);
        return;
    }
    Clamper* hp = system->HitPoints();
    // NaN would pass both comparisons, hence the finite test, and a negative amount would add hit
    // points. With a maximum of 100, damage of 100 is taken and 100.5 is refused.
    if (!hp || !std::isfinite(damage) || damage < 0.0f || damage > hp->max) {
        Engine::Log::Error("Damage of view " + std::to_string(viewId) + " refused: " + std::to_string(damage) +
                               " is not between 0 and the maximum hit points",
                           this);
        return;
    }
    system->DamageReceive(performerId, colliderType, damage);
}

void HitPointsContainer::RespawnEvent(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    const int viewId = Get<int>(parameters, 0);
    const glm::vec3 position = Get<glm::vec3>(parameters, 0);
    const glm::quat rotation = Get<glm::quat>(parameters, 0);
    // The unit's own peer respawns it: its view id is the performer id its player is known by.
    if (!NetChecks::FromPerformerOrMaster(parameters, viewId, "Respawn of view " + std::to_string(viewId))) return;
    HitPointsSystem* system = Find(viewId);
    if (!system) {
        Engine::Log::Error("Hp system '" + std::to_string(viewId) + "' is not found", this);
        return;
    }
    const glm::vec4 q(rotation.x, rotation.y, rotation.z, rotation.w);
    // The dot product is the squared length, so a rotation shorter than 0.001 is refused: it is
    // too close to zero to give a direction.
    if (!Finite(position) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) ||
        !std::isfinite(q.w) || glm::dot(q, q) < 1e-6f) {
        Engine::Log::Error("Respawn of view " + std::to_string(viewId) + " refused: not a place", this);
        return;
    }
    // Scaled to unit length because a peer may send any length: (0, 0, 0, 2) becomes (0, 0, 0, 1).
    system->RespawnReceive(position, glm::normalize(rotation));
}

void HitPointsContainer::OnStarted() {
    StaticBehaviour::OnStarted();
    ExtensionsBase::AddSubscriber(StaticType::NetEventsDispatcher, this);
}

void HitPointsContainer::OnDestroyed() {
    // Unsubscribes before the base class does its own teardown.
    ExtensionsBase::RemoveSubscriber(StaticType::NetEventsDispatcher, this);
    StaticBehaviour::OnDestroyed();
}

} // namespace Qorv
