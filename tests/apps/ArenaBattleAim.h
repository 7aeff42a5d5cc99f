#pragma once

// The player's aim in the Arena's battle tests: how far the eye must turn to sight a unit.

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

namespace QorvSessionTest {

/// The turn from the eye's view onto the unit's chest, in degrees: x to the right (yaw), y up
/// (pitch).
glm::vec2 AimError(const Engine::SceneObject& eye, const Engine::SceneObject& unit);

} // namespace QorvSessionTest
