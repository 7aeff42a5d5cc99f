#pragma once

// Recording stand-ins of the network match service, which the program does not hold: each
// registers under its key like the real service would and records what the action core asks of
// it; tests set what it answers. Receive hands a peer's event to the subscribers as the real
// events service does.

#include "action/units/contracts/IConnector.h"
#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/INetEventsDispatcher.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/ISync.h"
#include "action/units/contracts/ITeamManager.h"
#include "core/bus/Message.h"
#include "core/registry/StaticBehaviour.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Behaviour.h"

#include <map>
#include <string>
#include <vector>

namespace QorvActionTest {

/// The sync view of a networked unit, with values set by the test.
class RecordingSync : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::ISync {
public:
    bool isLocal = false;
    bool isMine = false;
    int viewId = 0;
    std::string nickName;
    int team = 0;

    std::string Description() const override { return "[RecordingSync]"; }
    void SetDescription(const std::string&) override {}
    bool IsLocal() const override { return isLocal; }
    bool IsMine() const override { return isMine; }
    int ViewID() const override { return viewId; }
    std::string NickName() const override { return nickName; }
    int Team() const override { return team; }
};

/// The match master: players by performer id, the team-damage rule, and the damage reported.
class RecordingMaster : public Qorv::StaticBehaviour, public Qorv::IMaster {
public:
    struct DamageCall {
        int performerId;
        int viewId;
        float damage;
        int colliderType;
    };
    std::map<int, Qorv::INetPlayer*> players;
    bool teamDamage = false;
    std::vector<DamageCall> damages;
    std::vector<Qorv::IHitPointsSystem*> removed;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Master; }
    Qorv::INetPlayer* GetPlayerByOwnerID(int performerId) override {
        auto it = players.find(performerId);
        return it != players.end() ? it->second : nullptr;
    }
    bool TeamDamage() const override { return teamDamage; }
    void Damage(int performerId, int viewId, float damage, int colliderType) override {
        damages.push_back({performerId, viewId, damage, colliderType});
    }
    void RemoveHPSystem(Qorv::IHitPointsSystem* system) override { removed.push_back(system); }
};

/// The team manager: one colour per team, white for others.
class RecordingTeamManager : public Qorv::StaticBehaviour, public Qorv::ITeamManager {
public:
    std::map<int, Engine::UI::Color> colors;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::TeamManager; }
    Engine::UI::Color GetColor(int team) const override {
        auto it = colors.find(team);
        return it != colors.end() ? it->second : Engine::UI::Color(1.0f);
    }
};

/// The room connector: the room's counts, the start checks and the spawn requests.
class RecordingConnector : public Qorv::StaticBehaviour, public Qorv::IConnector {
public:
    struct SpawnCall {
        bool ai;
        int weaponId;
    };
    int playersCount = 0;
    int maxPlayersCount = 0;
    int startChecks = 0;
    std::vector<SpawnCall> spawns;
    /// What SpawnWithTeam gives (nullptr unless set).
    Engine::SceneObject* spawned = nullptr;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Connector; }
    int PlayersCount() const override { return playersCount; }
    int MaxPlayersCount() const override { return maxPlayersCount; }
    void CheckOnStart() override { ++startChecks; }
    Engine::SceneObject* SpawnWithTeam(bool ai, int weaponId) override {
        spawns.push_back({ai, weaponId});
        return spawned;
    }
    /// The local player joined a room: Message::JoinRoom to the subscribers.
    void Join() { Event(Qorv::Message::JoinRoom, {}); }
};

/// The network events service: the events raised, and peers' events handed to subscribers.
class RecordingNetEventsDispatcher : public Qorv::StaticBehaviour, public Qorv::INetEventsDispatcher {
public:
    struct Raised {
        Qorv::NetEvent event;
        Qorv::MessageParameters payload;
        bool toAll;
    };
    std::vector<Raised> raised;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::NetEventsDispatcher; }
    void RaiseEvent(Qorv::NetEvent event, const Qorv::MessageParameters& payload) override {
        raised.push_back({event, payload, false});
    }
    void RaiseEventAll(Qorv::NetEvent event, const Qorv::MessageParameters& payload) override {
        raised.push_back({event, payload, true});
    }
    /// A peer's event arrives: Message::NetMessageReceive [event, then the payload].
    void Receive(Qorv::NetEvent event, const Qorv::MessageParameters& payload) {
        Qorv::MessageParameters parameters{event};
        for (size_t i = 0; i < payload.Size(); ++i) parameters.Add(payload[i]);
        Event(Qorv::Message::NetMessageReceive, parameters);
    }
};

} // namespace QorvActionTest
