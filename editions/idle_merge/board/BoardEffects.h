#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class ParticleSystem;
class SceneObject;
}

// The board's way to the effects service (StaticType::Effects): a missing service, or an id below
// 0, plays nothing and says nothing, as every caller of the contract does.
namespace Qorv::BoardEffects {

/// Starts the effect of an id at a world position, unturned; the effect's object, or nullptr.
Engine::SceneObject* Play(int id, glm::vec3 position);
/// The particle system of an effect object, as the effects service takes it back: the first
/// component of the object's root.
Engine::ParticleSystem* Particles(Engine::SceneObject* effect);
/// Hands a long-lived effect object back to the pool of its id. An object that is being
/// destroyed (with the object it was parented to) cannot move into the pool and is left to go.
void ReturnToPool(int id, Engine::SceneObject* effect);

} // namespace Qorv::BoardEffects
