/*
 * Ties each effect component type to its registry name; data files use these strings, so they must
 * stay unchanged.
 */
#include "engine/effects/EffectComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"

namespace Engine {

void RegisterEffectComponents() {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
}

} // namespace Engine
