#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/effects/ParticleSystem.h"

#include <cstdint>

namespace Qorv {

/// On an effect template: hands the effect back to the effects service's pool `timer` seconds
/// (scaled time) after its object became active, each time it does (a pooled effect is activated
/// again when it is reused, so every use counts its own time). The wait runs on the routine host
/// with this component as its owner, so a new activation replaces the earlier wait. An effect that
/// is no longer out when the time is up (it went back to the pool, or was hidden, meanwhile) is not
/// handed back again.
///
/// Designer fields: "id" (the template's effect id), "timer", "particleSystem" (the template's
/// particle system; when not set, the one on this object).
class PutIntoPullByTimer : public SceneBehaviourBase {
public:
    int32_t id = -1;
    float timer = 1.5f;
    Engine::Ref<Engine::ParticleSystem> particleSystem;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, timer);
        QORV_FIELD(v, particleSystem);
    }

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    static Engine::Routine ReturnAfter(Engine::Ref<PutIntoPullByTimer> self, double seconds);
    // Hands the particle system to the pool when the effect is still out.
    void Return();
};

} // namespace Qorv
