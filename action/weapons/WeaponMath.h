#pragma once

#include "engine/Random.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

namespace Qorv::WeaponMath {

/// A uniform random point inside the unit ball (the engine's random source).
inline glm::vec3 RandomInsideUnitSphere() {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const glm::vec3 candidate(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                                  Engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(candidate, candidate) <= 1.0f) return candidate;
    }
    return glm::vec3(0.0f);
}

/// The object's forward direction (+Z turned by its world rotation); +Z without an object.
inline glm::vec3 Forward(const Engine::SceneObject* object) {
    return object ? object->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
}

} // namespace Qorv::WeaponMath
