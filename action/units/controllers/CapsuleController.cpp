/*
 * Resizes a unit's capsule when its animation handler asks for a crouch or for standing again.
 * OnStarted subscribes to the handler that the parent search finds, and Reaction then sets height
 * and centre together from the designer fields.
 */
#include "action/units/controllers/CapsuleController.h"

#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "core/bus/MessageParameters.h"
#include "engine/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"

namespace Qorv {

void CapsuleController::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, normalHeight);
    QORV_FIELD(v, crouchHeight);
    QORV_FIELD(v, normalCenterY);
    QORV_FIELD(v, crouchCenterY);
    QORV_FIELD(v, collider);
}

std::string CapsuleController::Description() const {
    return "[CapsuleController] " + (Owner() ? Owner()->Name() : std::string());
}

void CapsuleController::OnStarted() {
    if (auto* handler = Owner()->GetComponentInParent<IAnimatorHandler>()) handler->AddSubscriber(this);
}

void CapsuleController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Message::AnimationRequest) return;
    if (ExtensionMethods::Get<AnimationType>(parameters, 0) != AnimationType::Crouch) return;
    Engine::CapsuleCollider* capsule = collider.Get();
    if (!capsule) return;
    const bool crouch = ExtensionMethods::Get<bool>(parameters, 0);
    capsule->SetHeight(crouch ? crouchHeight : normalHeight);
    // The centre moves with the height so the feet stay put: with the defaults, 0.9 - 1.8 / 2 and
    // 0.45 - 0.9 / 2 both put the bottom at 0.
    capsule->SetCenter(glm::vec3(0.0f, crouch ? crouchCenterY : normalCenterY, 0.0f));
}

} // namespace Qorv
