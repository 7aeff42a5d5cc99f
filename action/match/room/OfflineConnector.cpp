/*
 * Runs a room without a network: it keeps the head count, hands out view ids and brings units in.
 * Spawn builds a unit at a spawn point while Join takes one built elsewhere, and both end in
 * Enter, which gives the unit its identity, counts it and announces it. The room must be created
 * first, since both refuse a unit outside one. The master and the events dispatcher are looked up
 * as a unit enters, and the steps that need them are skipped when the lookup gives null.
 */
#include "action/match/room/OfflineConnector.h"

#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflineSync.h"
#include "action/units/SimpleNetPlayer.h"
#include "action/units/contracts/INetEventsDispatcher.h"
#include "action/units/contracts/IUnitsLoader.h"
#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IRespawnController.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void OfflineConnector::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, maxPlayers);
    QORV_FIELD(v, teams);
    QORV_FIELD(v, playerTeam);
    QORV_FIELD(v, unitId);
    QORV_FIELD(v, botUnitId);
    QORV_FIELD(v, nickName);
    QORV_FIELD(v, checkDistance);
}

void OfflineConnector::OnStarted() { CreateRoom(); }

void OfflineConnector::CreateRoom() {
    if (inRoom) return;
    // Set before the messages go out, so a subscriber that spawns a unit on hearing them finds the
    // room open, and a nested CreateRoom returns at once.
    inRoom = true;
    // nextViewId is not reset with these counters, so a later room does not reuse a view id.
    playersCount = 0;
    botsSpawned = 0;
    perTeam.clear();
    Event(Qorv::Message::CreateRoom, {});
    Event(Qorv::Message::JoinRoom, {});
}

void OfflineConnector::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::Disconnect || !inRoom) return;
    inRoom = false;
    playersCount = 0;
    Engine::Log::Warning(Description() + ": left the room", this);
    // Sent after the state is cleared, so a subscriber already reads InRoom as false and the
    // players count as 0.
    Event(Qorv::Message::Disconnected, {nickName});
}

// A team needs strictly fewer units to displace the best so far, which leaves ties with the lower
// number: counts 2, 1, 1 for teams 0 to 2 give team 1. The player's unit counts too, since Enter
// adds it to perTeam.
int OfflineConnector::BotTeam() const {
    int best = 0;
    for (int team = 1; team < teams; ++team) {
        auto count = [this](int t) {
            auto it = perTeam.find(t);
            return it != perTeam.end() ? it->second : 0;
        };
        if (count(team) < count(best)) best = team;
    }
    return best;
}

IRespawnController* OfflineConnector::RespawnController() {
    return Cached<IRespawnController>(respawnController, Qorv::StaticType::RespawnController);
}

Engine::SceneObject* OfflineConnector::SpawnWithTeam(bool ai, int) { return Spawn(ai, ai ? BotTeam() : playerTeam); }

Engine::SceneObject* OfflineConnector::SpawnWithTeam(int team, const std::string& unitName) {
    if (team < 0 || team >= teams) {
        Engine::Log::Error(Description() + ": no unit spawned for team " + std::to_string(team) + ": the room has teams 0 to " +
                               std::to_string(teams - 1),
                           this);
        return nullptr;
    }
    Engine::SceneObject* unit = Spawn(true, team);
    if (unit && !unitName.empty()) unit->SetName(unitName);
    return unit;
}

Engine::SceneObject* OfflineConnector::Spawn(bool ai, int team) {
    auto fail = [this, team](const std::string& why) -> Engine::SceneObject* {
        Engine::Log::Error(Description() + ": no unit spawned for team " + std::to_string(team) + ": " + why, this);
        return nullptr;
    };
    // The checks come before Create, so a spawn refused by them leaves no unit behind.
    if (!inRoom) return fail("not in a room");
    if (playersCount >= maxPlayers) return fail("the room is full");
    IRespawnController* points = RespawnController();
    Engine::SceneObject* point = points ? points->GetPoint(team, checkDistance) : nullptr;
    if (!point) return fail("no spawn point");
    auto* loader = ExtensionsBase::Exists(Qorv::StaticType::UnitsLoader)
                       ? ExtensionsBase::Instance<IUnitsLoader>(Qorv::StaticType::UnitsLoader)
                       : nullptr;
    if (!loader) return fail("no unit loader");
    Engine::SceneObject* unit = loader->Create(ai ? botUnitId : unitId, !ai, nullptr);
    if (!unit) return fail("the unit loader built none");
    // Placed before Enter, whose subscribers then find the unit at its spawn point.
    unit->SetPosition(point->Position());
    unit->SetRotation(point->Rotation());
    Enter(unit, ai, team);
    return unit;
}

INetPlayer* OfflineConnector::Join(Engine::SceneObject* unit, bool ai) {
    const int team = ai ? BotTeam() : playerTeam;
    if (!unit || !inRoom || playersCount >= maxPlayers) {
        Engine::Log::Error(Description() + ": " + (unit ? unit->Name() : std::string("no unit")) +
                               " cannot join: " + (!inRoom ? "not in a room" : unit ? "the room is full" : "nothing to join"),
                           this);
        return nullptr;
    }
    return Enter(unit, ai, team);
}

INetPlayer* OfflineConnector::Enter(Engine::SceneObject* unit, bool ai, int team) {
    INetPlayer* identity = Identify(unit, ai, team);
    // Counted before Connected is sent, so the first unit of a room reports a count of 1.
    ++playersCount;
    ++perTeam[team];
    Event(Qorv::Message::Connected, {identity->NickName(), PlayersCount()});
    if (auto* events = dynamic_cast<INetEventsDispatcher*>(ExtensionsBase::Instance(Qorv::StaticType::NetEventsDispatcher)))
        events->RaiseEventAll(NetEvent::PlayerInstatiated, {identity});
    return identity;
}

INetPlayer* OfflineConnector::Identify(Engine::SceneObject* unit, bool ai, int team) {
    const int viewId = nextViewId++;
    // Bots are numbered from bot_0 in each room; the player's entry leaves that number alone.
    const std::string nick = ai ? "bot_" + std::to_string(botsSpawned++) : nickName;
    auto* sync = unit->GetComponent<OfflineSync>();
    if (!sync) sync = unit->AddComponent<OfflineSync>();
    // Must come before AddPlayer below, because the master files a player under the view id of its
    // sync.
    sync->Init(viewId, nick, team, !ai);
    INetPlayer* identity = unit->GetComponent<INetPlayer>();
    if (!identity) identity = unit->AddComponent<SimpleNetPlayer>();
    if (auto* master = dynamic_cast<OfflineMaster*>(ExtensionsBase::Instance(Qorv::StaticType::Master))) {
        master->AddPlayer(identity);
        if (!ai) master->SetTeam(team);
    }
    // From here on, events raised on this device carry the player's view id as sender, including
    // the PlayerInstatiated that Enter raises next.
    if (!ai) {
        if (auto* events = dynamic_cast<OfflineEventsDispatcher*>(ExtensionsBase::Instance(Qorv::StaticType::NetEventsDispatcher)))
            events->SetLocalPlayer(viewId);
    }
    return identity;
}

} // namespace Qorv
