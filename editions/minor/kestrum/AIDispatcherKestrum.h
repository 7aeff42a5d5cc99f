#pragma once

#include "action/units/bots/AIDispacther.h"
#include "action/units/bots/AIDispatcherBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv::KESTRUM {

class DataWeapons;

/// The rifle-duel edition's bot dispatcher: when the connector (StaticType::Connector) creates a
/// room (Message::CreateRoom) it fills it with maxBotsCount bots of team 1, each spawned through
/// the connector under the id of a random rifle of the player's weapons collection, with its
/// collider record, an AIKestrum brain that searches for enemies 0.01 s after it starts (the
/// error-level line "Create Search" says so), its net objects switched as a bot's and the brain
/// marked as the main one. A spawn the connector refuses is skipped. Designer field:
/// "maxBotsCount" (5).
class AIDispatcherKestrum : public BOTS::AIDispatcherBase {
public:
    int maxBotsCount = 5;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, maxBotsCount); }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The bots spawned for the last room (destroyed ones left out).
    std::vector<Engine::SceneObject*> Bots() const;

private:
    void SpawnBot();
    DataWeapons* Weapons();

    Engine::Ref<DataWeapons> weapons;
    std::vector<Engine::Ref<Engine::SceneObject>> bots;
};

} // namespace Qorv::KESTRUM
