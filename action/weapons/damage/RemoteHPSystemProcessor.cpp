/*
 * Handles a hit on a unit without lowering its hit points here. The damage is worked out and
 * capped, the attacker is looked up through the match master, and the unit's subscribers get
 * Message::Hit. Statistics and the request to the master are made only where the attacker is the
 * local player, so a peer that merely sees the shot does not report it too.
 */
#include "action/weapons/damage/RemoteHPSystemProcessor.h"

#include "action/match/contracts/StatisticParameter.h"
#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/bus/StatisticUpdateMessage.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Qorv {

void RemoteHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    if (!hpSystem || !hitPoints) return;
    Engine::Log::Warning(hpSystem->Name() + " process: collider: " + (collider ? collider->Name() : "NULL") +
                         "; parameters: " + (parameters ? parameters->ToString() : std::string()) +
                         "; performer: " + std::to_string(performerId) + "; team: " + std::to_string(team));
    auto [damage, type] = Hit(collider, parameters, false);
    // Capped at the hit points known here: with 20 left, a hit of 35 is counted and sent as 20.
    damage = std::min(damage, hitPoints->current);
    auto* master = dynamic_cast<IMaster*>(ExtensionsBase::Instance(StaticType::Master));
    // A missing master also gives a null attacker, so the one test below covers both and master
    // can be used freely after it.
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
        // The UI gets whole points, cut toward zero: 12.7 is passed as 12.
        ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::BattleAchieveRequest,
                                 {std::string("iHit"), static_cast<int>(damage)});
    }
    if (master->TeamDamage() || attacker->TeamID() != hpSystem->Team()) {
        // Subscribers get a copy holding the hit points as they stand before this hit, since
        // nothing in this method subtracts the damage.
        Clamper copy = hitPoints->Clone();
        hpSystem->Event(Qorv::Message::Hit, {copy, attacker->Transform()});
        if (attacker->IsMine()) master->Damage(performerId, hpSystem->ViewID(), damage, static_cast<int>(type));
    } else {
        Engine::Log::Error(hpSystem->Name() + " nwPlayer.TeamID == hpSystem.Team! Team: " +
                           std::to_string(hpSystem->Team()));
    }
}

} // namespace Qorv
