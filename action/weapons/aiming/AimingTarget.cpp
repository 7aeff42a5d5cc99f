/*
 * Registers a unit with the aim assist for its lifetime and signals when it stops being a target.
 * Send can run at death and again at destruction, so handlers must bear a second call.
 */
#include "action/weapons/aiming/AimingTarget.h"

#include "action/weapons/contracts/IAimer.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"

namespace Qorv {

void AimingTarget::Send() {
    onDestroyEvent.Invoke();
}

void AimingTarget::OnStarted() {
    transform.Reset(Owner());
    if (!ExtensionsBase::Exists(Qorv::StaticType::AutoAimerContainer)) return;
    if (auto* aimer = ExtensionsBase::Instance<IAimer>(Qorv::StaticType::AutoAimerContainer)) aimer->AddTarget(this);
}

void AimingTarget::OnDestroyed() {
    if (ExtensionsBase::Exists(Qorv::StaticType::AutoAimerContainer))
        if (auto* aimer = ExtensionsBase::Instance<IAimer>(Qorv::StaticType::AutoAimerContainer))
            aimer->RemoveTarget(this);
    // Handlers run after the target has left the service.
    Send();
}

} // namespace Qorv
