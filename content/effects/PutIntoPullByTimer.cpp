/*
 * Returns a used effect to the effects service after a delay. Each activation starts a wait on the
 * shared routine host, and when the wait ends the component checks its own state before handing
 * its particle system over under its id. Destruction stops the routine registered for this
 * component.
 */
#include "content/effects/PutIntoPullByTimer.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "core/routines/IRoutines.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void PutIntoPullByTimer::OnEnabled() {
    auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines);
    if (!routines) {
        Engine::Log::Error("[PutIntoPullByTimer] " + Name() + ": no routine service; the effect is not handed back",
                           this);
        return;
    }
    routines->StartStaticRoutine(this, ReturnAfter(Engine::Ref<PutIntoPullByTimer>(this), timer));
}

void PutIntoPullByTimer::OnDestroyed() {
    if (auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) routines->StopStaticRoutine(this);
}

Engine::Routine PutIntoPullByTimer::ReturnAfter(Engine::Ref<PutIntoPullByTimer> self, double seconds) {
    co_await Engine::WaitSeconds{seconds};
    // The component may be gone after the wait, so it is looked up again through the Ref before
    // use.
    if (PutIntoPullByTimer* component = self.Get()) component->Return();
}

void PutIntoPullByTimer::Return() {
    if (!IsActiveAndEnabled() || IsDestroying()) return;
    Engine::ParticleSystem* particles = particleSystem.Get();
    if (!particles) particles = Owner()->GetComponent<Engine::ParticleSystem>();
    if (auto* effects = ExtensionsBase::Instance<IEffects>(StaticType::Effects)) effects->PutIntoPool(id, particles);
}

} // namespace Qorv
