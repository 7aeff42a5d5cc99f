/*
 * Revives a unit where it stands. The hit points system, looked up on the same object, sends the
 * Respawn message that starts the work: components are reset, the object is activated, then
 * subscribers are told. OnDestroyed ends the subscription that OnStarted made.
 */
#include "action/units/loading/UnitRespawner.h"
#include "action/units/contracts/IRespawnReset.h"

#include "action/units/contracts/INetPlayer.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

int UnitRespawner::Team() const {
    const INetPlayer* player = Owner() ? Owner()->GetComponent<INetPlayer>() : nullptr;
    return player ? player->TeamID() : 0;
}

std::string UnitRespawner::Description() const { return "[UnitRespawner] " + (Owner() ? Owner()->Name() : std::string()); }

void UnitRespawner::OnStarted() {
    if (auto* hitPoints = Owner()->GetComponent<IHitPointsSystem>()) hitPoints->AddSubscriber(this);
}

void UnitRespawner::OnDestroyed() {
    if (auto* hitPoints = Owner()->GetComponent<IHitPointsSystem>()) hitPoints->RemoveSubscriber(this);
}

// Asking for a point performs the whole respawn, so calling Respawn as well would reset and
// announce twice.
Engine::SceneObject* UnitRespawner::PickSpawnPoint() {
    Respawn();
    return nullptr;
}

void UnitRespawner::Respawn() {
    Engine::SceneObject* unit = Owner();
    Engine::Log::Warning(unit->Name() + " Respawn!", unit);
    // Resetting comes before activation, so these components are already reset when subscribers
    // hear of the respawn.
    for (Engine::Component* component : unit->Components())
        if (auto* reset = dynamic_cast<IRespawnReset*>(component)) reset->Reset();
    unit->SetActive(true);
    Event(Qorv::Message::Respawn, {true});
}

void UnitRespawner::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Qorv::Message::Respawn) Respawn();
}

} // namespace Qorv
