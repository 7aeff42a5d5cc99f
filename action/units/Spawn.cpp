#include "action/units/Spawn.h"

#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IRespawnController.h"
#include "engine/SceneObject.h"

namespace Qorv {

void Spawn::OnCreated() {
    if (Owner()) position = Owner()->Position();
}

void Spawn::OnStarted() {
    auto* service = ExtensionsBase::Instance<IRespawnController>(Qorv::StaticType::RespawnController);
    if (!service) return;
    service->Register(this);
    registeredWith.Reset(service);
}

void Spawn::OnDestroyed() {
    // The service the point joined, or the one registered now when it was never met.
    IRespawnController* service = registeredWith.Get();
    if (!service && ExtensionsBase::Exists(Qorv::StaticType::RespawnController))
        service = ExtensionsBase::Instance<IRespawnController>(Qorv::StaticType::RespawnController);
    if (service) service->UnRegister(this);
    registeredWith.Reset(nullptr);
}

} // namespace Qorv
