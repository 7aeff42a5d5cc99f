/*
 * Steers a turret-like part and tells the weapon what it is aimed at. Targetting messages reach
 * Reaction, which only stores the target; OnFrame then checks it against the body's facing, turns
 * the part and passes changes on through Announce. The limit is measured from the body, not from
 * the part, so the part's own turning never affects it. Init or the designer fields must supply
 * both objects before OnFrame does anything.
 */
#include "action/weapons/aiming/AimingSystemAuto.h"

#include "action/units/contracts/IUnitController.h"
#include "action/weapons/aiming/AimMath.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/bus/MessageParameters.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <cmath>

namespace Qorv {

void AimingSystemAuto::Init(Engine::SceneObject* body) {
    baseTransform.Reset(body);
    obj.Reset(Owner());
}

void AimingSystemAuto::OnStarted() {
    if (Engine::SceneObject* unit = controller.Get()) {
        // Either component may be absent; that source of messages is then skipped.
        if (auto* unitController = unit->GetComponent<IUnitController>()) unitController->AddSubscriber(this);
        if (auto* hitPoints = unit->GetComponent<IHitPointsSystem>()) hitPoints->AddSubscriber(this);
    }
    // Here the direction reverses: this system is the sender and the weapon the listener.
    if (Engine::SceneObject* weapon = weaponBehavior.Get())
        if (auto* behaviour = weapon->GetComponent<IWeaponBehaviour>()) AddSubscriber(behaviour);
}

void AimingSystemAuto::OnFrame() {
    Engine::SceneObject* part = obj.Get();
    Engine::SceneObject* body = baseTransform.Get();
    if (!part || !body) return;
    // The share of the remaining turn made this frame: speed 10 and a 0.02 s frame give 0.2, so
    // the part eases in. From 0.1 s on, Slerp's clamp makes it the whole turn.
    const float t = static_cast<float>(Engine::Time::DeltaTime()) * speed;
    Engine::SceneObject* aimed = target.Get();
    if (aimed) {
        const glm::vec3 forward = aimed->Position() - body->Position();
        // A target standing where the body stands gives no direction: the part keeps its turn.
        if (forward == glm::vec3(0.0f)) {
            // Nothing is announced here, so the last announced target stands.
            ConstrainToAxis();
            return;
        }
        const float angle = ExtensionMethods::AngleSigned(AimMath::Forward(body->Rotation()), forward, axis);
        // The sign is dropped so both sides count alike, and the limit itself is excluded: -29
        // degrees is aimed at, 30 is not.
        if (std::abs(angle) < MaxAngle) {
            // Subscribers hear of the target once it is inside the limit, not when the part has
            // finished turning.
            Announce(aimed);
            part->SetRotation(AimMath::Slerp(part->Rotation(), AimMath::LookRotation(forward), t));
            ConstrainToAxis();
            return;
        }
    }
    Announce(nullptr);
    // Rest is the identity in local space, so the part returns to its parent's facing, whereas
    // aiming above sets a world rotation.
    part->SetLocalRotation(AimMath::Slerp(part->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), t));
    ConstrainToAxis();
}

void AimingSystemAuto::Announce(Engine::SceneObject* announced) {
    // OnFrame calls this every frame; the comparison keeps an unchanged target from being logged
    // and sent again.
    if (priorTarget.Get() == announced) return;
    priorTarget.Reset(announced);
    // Built piece by piece: GCC 12 warns falsely about "[" + a temporary text.
    std::string bracketed = "[";
    bracketed += ExtensionMethods::GetName(announced);
    bracketed += "]";
    Engine::Log::Info("AimingSystem set target: " + ExtensionMethods::FormatString(bracketed, "color:orange"), this);
    Event(Qorv::Message::Targetting, {announced});
}

void AimingSystemAuto::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Destroy:
        Engine::Log::Info(Name() + ExtensionMethods::FormatString(" [Reaction on Destroy!]", "color:yellow"), this);
        // The stored target is kept, so after Respawn aiming resumes at it unless another message
        // has replaced it.
        SetEnabled(false);
        break;
    case Qorv::Message::Respawn:
        SetEnabled(true);
        break;
    case Qorv::Message::Targetting:
        target.Reset(ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0));
        break;
    default:
        break;
    }
}

} // namespace Qorv
