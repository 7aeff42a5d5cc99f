/*
 * Steers a physics body from the inherited axis: Reaction or SetAxis fills it, and OnPhysicsStep
 * turns it into rotation and thrust. The axis keeps its value between steps, so the ship goes on
 * turning and thrusting until a zero comes in. OnStarted has to run first, because without the
 * body it looks up a step does nothing.
 */
#include "action/units/controllers/ShipController.h"

#include "action/units/Axis.h"
#include "action/units/controllers/UnitTurns.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

#include <limits>

namespace Qorv {

namespace {

// A ship turns only while it moves faster than this.
constexpr float TurnSpeed = 2.0f;

} // namespace

std::string ShipController::Description() const {
    return "[ShipController] " + (Owner() ? Owner()->Name() : std::string());
}

void ShipController::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description(), this);
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

void ShipController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Message::Axis) return;
    StoreAxis(parameters);
}

void ShipController::OnPhysicsStep(float stepSeconds) {
    Engine::Rigidbody* body = rigidbody.Get();
    ISettingsContainer* holder = SettingsContainer();
    if (!body || !holder) return;
    if (!(glm::length(axis) > std::numeric_limits<float>::denorm_min())) return;
    // The factor leaves the heading as it is but lifts a tiny axis over FlatLook's cutoff: a
    // length of 5e-7 squares to 2.5e-13 and would give the identity, ten times it squares to
    // 2.5e-11 and passes.
    const glm::quat target = UnitTurns::FlatLook(axis * 10.0f);
    const float moving = glm::length(body->Velocity());
    if (moving > TurnSpeed) {
        // The share of the remaining angle covered in this step: a Turn of 3 at 0.02 s gives 0.06.
        const float t = stepSeconds * holder->GetSetting(SettingName::Turn)->current;
        body->MoveRotation(UnitTurns::TurnTowards(Owner()->Rotation(), target, t));
    }
    // Thrust follows the present forward, not the target, so a ship at rest first gathers speed
    // straight ahead and only then begins to turn.
    if (moving < holder->GetSetting(SettingName::Speed)->current) {
        const glm::vec3 forward = Owner()->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        body->AddForce(forward * holder->GetSetting(SettingName::Accelerate)->current, Engine::ForceMode::Force);
    }
}

void ShipController::OnStarted() {
    rigidbody.Reset(Owner()->GetComponent<Engine::Rigidbody>());
    // Called for its side effect: it adds the holder if the object has none.
    SettingsContainer();
    if (isMine) ExtensionsBase::AddSubscriber(StaticType::Input, this);
    else ExtensionsBase::RemoveSubscriber(StaticType::Input, this);
    StandaloneController::OnStarted();
}

} // namespace Qorv
