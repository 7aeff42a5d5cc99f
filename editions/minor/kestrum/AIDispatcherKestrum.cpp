/*
 * Fills a newly created room with armed bots. The room message empties the list and runs one spawn
 * per bot; a spawn draws a rifle, asks the connector for a unit, then fits that unit with a
 * collider record and a brain. The brain must be held and given to the controller before it gets
 * its first action.
 */
#include "editions/minor/kestrum/AIDispatcherKestrum.h"

#include "action/units/NetObjectsDisabler.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/IConnector.h"
#include "action/units/loading/BotBrains.h"
#include "action/units/loading/BotBrainHolder.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/contracts/IWeaponEntity.h"
#include "editions/minor/kestrum/AIKestrum.h"
#include "editions/minor/kestrum/DataWeapons.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <memory>

namespace Qorv::KESTRUM {

void AIDispatcherKestrum::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    BOTS::AIDispatcherBase::Reaction(message, parameters);
    if (message != Qorv::Message::CreateRoom) return;
    // Forgets the bots of the last room without destroying their objects.
    bots.clear();
    for (int i = 0; i < maxBotsCount; ++i) SpawnBot();
}

DataWeapons* AIDispatcherKestrum::Weapons() {
    // Looked up on first use, and again whenever the reference is found empty.
    if (!weapons) weapons.Reset(ExtensionsBase::GetDatas<DataWeapons>(ReferenceType::Weapons));
    return weapons.Get();
}

void AIDispatcherKestrum::SpawnBot() {
    auto* connector = ExtensionsBase::Exists(Qorv::StaticType::Connector)
                          ? ExtensionsBase::Instance<IConnector>(Qorv::StaticType::Connector)
                          : nullptr;
    if (!connector) return;
    DataWeapons* collection = Weapons();
    IWeaponEntity* rifle = collection ? collection->Random() : nullptr;
    // A missing rifle is logged but does not end the spawn: the connector is then called with an
    // empty id.
    if (!rifle) Engine::Log::Error(Description() + ": there is no rifle to arm a bot with", this);
    Engine::SceneObject* unit = connector->SpawnWithTeam(1, rifle ? rifle->Id() : std::string());
    if (!unit) return;
    bots.emplace_back(unit);

    auto* info = unit->GetComponent<ColliderInfo>();
    // Added only when the spawned unit has none, so a unit that brings its own record keeps it.
    if (!info) info = unit->AddComponent<ColliderInfo>();
    info->Init();

    auto brain = std::make_unique<BOTS::AIKestrum>(unit);
    // Taken before the move below, because brain gives up the object there; the later steps reach
    // it through this pointer.
    BOTS::AIKestrum* mind = brain.get();
    auto* holder = unit->GetComponent<BotBrainHolder>();
    if (!holder) holder = unit->AddComponent<BotBrainHolder>();
    holder->Hold(std::move(brain));
    if (IUnitController* controller = unit->GetComponent<IUnitController>()) controller->SetAI(mind);

    mind->AddAction(AIStatus::Calmness, BOTS::ActionsFactory::CreateSearch(true, 0.01f, mind));
    Engine::Log::Error("Create Search", this);

    if (auto* switcher = unit->GetComponent<NetObjectsDisabler>()) switcher->Init();
    mind->SetMain(true);
}

std::vector<Engine::SceneObject*> AIDispatcherKestrum::Bots() const {
    std::vector<Engine::SceneObject*> out;
    // A destroyed bot keeps its place in the list with an empty reference, so the result can be
    // shorter than the list.
    for (const auto& bot : bots)
        if (Engine::SceneObject* live = bot.Get()) out.push_back(live);
    return out;
}

} // namespace Qorv::KESTRUM
