#include "action/weapons/damage/HPSystemProcessor.h"

#include "action/match/contracts/StatisticParameter.h"
#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/bus/StatisticUpdateMessage.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/HitType.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Qorv {

void HPSystemProcessor::Die(int performerId, INetPlayer*, ColliderType colliderType) {
    isDestroyed = true;
    if (hpSystem) hpSystem->Die(performerId, static_cast<int>(colliderType));
}

void HPSystemProcessor::Init(IHitPointsSystem* system) {
    hpSystem = dynamic_cast<HitPointsSystem*>(system);
    hitPoints = system ? system->HitPoints() : nullptr;
}

void HPSystemProcessor::Process(int, Engine::Collider*, Settings*, int) { Engine::Log::Error("Process!"); }

void HPSystemProcessor::Respawn() {
    isDestroyed = false;
    if (hitPoints) hitPoints->current = hitPoints->max;
    if (hpSystem) hpSystem->RespawnComplete();
}

std::pair<float, ColliderType> HPSystemProcessor::Hit(Engine::Collider* collider, Settings* parameters,
                                                      bool truncate) const {
    float damage = parameters ? parameters->Item(SettingName::Damage)->RandomValue() : 0.0f;
    if (truncate) damage = std::trunc(damage);
    if (!collider) {
        Engine::Log::Error((hpSystem ? hpSystem->Name() : std::string()) + " collider is null!");
        return {damage, ColliderType::None};
    }
    const ColliderType type =
        dynamic_cast<Engine::SphereCollider*>(collider) ? ColliderType::Head : ColliderType::Body;
    if (hpSystem) {
        const auto& dependencies = hpSystem->Dependencies();
        auto it = dependencies.find(collider);
        if (it != dependencies.end()) damage *= it->second.GetMultiplier(collider);
    }
    return {damage, type};
}

void SimpleHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    HPSystemProcessor::Process(performerId, collider, parameters, team);
    const auto [damage, type] = Hit(collider, parameters, true);
    if (hpSystem) hpSystem->Damage(performerId, static_cast<int>(type), damage);
}

namespace {

// What the local and the own-unit processors share once the damage is known.
void ApplyHere(HPSystemProcessor& processor, HitPointsSystem* system, Clamper* hitPoints, int performerId,
               float damage, ColliderType type, bool toUI) {
    damage = std::min(damage, hitPoints->current);
    hitPoints->current -= damage;
    system->Event(Qorv::Message::Hit, {HitType::None, damage});
    if (toUI)
        ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::Hit,
                                 {damage, system->Owner()->Position(), system->Owner(), type});
    Engine::Log::Warning(system->Name() + " process '" + std::to_string(damage) + "'! HP: '" +
                         hitPoints->ToString() + "'");
    if (hitPoints->current <= 0.0f) processor.Die(performerId, nullptr, ColliderType::None);
}

bool Skips(HitPointsSystem* system, Clamper* hitPoints, bool destroyed, int team) {
    return !system || !hitPoints || destroyed || team == system->Team();
}

} // namespace

void LocalHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    HPSystemProcessor::Process(performerId, collider, parameters, team);
    if (Skips(hpSystem, hitPoints, isDestroyed, team)) return;
    const auto [damage, type] = Hit(collider, parameters, true);
    ApplyHere(*this, hpSystem, hitPoints, performerId, damage, type, true);
}

void MyHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    HPSystemProcessor::Process(performerId, collider, parameters, team);
    if (Skips(hpSystem, hitPoints, isDestroyed, team)) return;
    const float damage = parameters ? std::trunc(parameters->Item(SettingName::Damage)->current) : 0.0f;
    ApplyHere(*this, hpSystem, hitPoints, performerId, damage, ColliderType::None, false);
}

void RemoteHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    if (!hpSystem || !hitPoints) return;
    Engine::Log::Warning(hpSystem->Name() + " process: collider: " + (collider ? collider->Name() : "NULL") +
                         "; parameters: " + (parameters ? parameters->ToString() : std::string()) +
                         "; performer: " + std::to_string(performerId) + "; team: " + std::to_string(team));
    auto [damage, type] = Hit(collider, parameters, false);
    damage = std::min(damage, hitPoints->current);
    auto* master = dynamic_cast<IMaster*>(ExtensionsBase::Instance(StaticType::Master));
    INetPlayer* attacker = master ? master->GetPlayerByOwnerID(performerId) : nullptr;
    if (!attacker) {
        Engine::Log::Error(hpSystem->Name() + " nwPlayer is null! PeformerId: " + std::to_string(performerId));
        return;
    }
    if (attacker->IsMine() && damage > 0.0f) {
        ExtensionsBase::Reaction(StaticType::Statistics, Qorv::Message::StatisticUpdate,
                                 StatisticUpdateMessage{StatisticParameter::Damage, damage, true}.Parameters());
        ExtensionsBase::Reaction(StaticType::Statistics, Qorv::Message::StatisticUpdate,
                                 StatisticUpdateMessage{StatisticParameter::Hits, 1.0f, true}.Parameters());
        ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::BattleAchieveRequest,
                                 {std::string("iHit"), static_cast<int>(damage)});
    }
    if (master->TeamDamage() || attacker->TeamID() != hpSystem->Team()) {
        Clamper copy = hitPoints->Clone();
        hpSystem->Event(Qorv::Message::Hit, {copy, attacker->Transform()});
        if (attacker->IsMine()) master->Damage(performerId, hpSystem->ViewID(), damage, static_cast<int>(type));
    } else {
        Engine::Log::Error(hpSystem->Name() + " nwPlayer.TeamID == hpSystem.Team! Team: " +
                           std::to_string(hpSystem->Team()));
    }
}

} // namespace Qorv
