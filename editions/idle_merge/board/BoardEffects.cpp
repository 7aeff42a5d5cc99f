/*
 * Wraps the effects service so that board code can start an effect and give it back without
 * checking for the service itself. An object from Play goes back through ReturnToPool with the
 * same id, since pools are kept by id.
 */
#include "editions/idle_merge/board/BoardEffects.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "core/registry/StaticType.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/effects/ParticleSystem.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv::BoardEffects {

namespace {

IEffects* Service() {
    return ExtensionsBase::Exists(StaticType::Effects) ? ExtensionsBase::Instance<IEffects>(StaticType::Effects)
                                                       : nullptr;
}

} // namespace

Engine::SceneObject* Play(int id, glm::vec3 position) {
    if (id < 0) return nullptr;
    IEffects* effects = Service();
    // glm's quaternion constructor takes w first, so these values are the identity rotation.
    return effects ? effects->Play(id, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
}

Engine::ParticleSystem* Particles(Engine::SceneObject* effect) {
    return effect ? effect->GetComponent<Engine::ParticleSystem>() : nullptr;
}

void ReturnToPool(int id, Engine::SceneObject* effect) {
    // The null test lets callers pass on an empty Ref without a check of their own.
    if (!effect || effect->IsDestroying()) return;
    if (IEffects* effects = Service()) effects->PutIntoPool(id, Particles(effect));
}

} // namespace Qorv::BoardEffects
