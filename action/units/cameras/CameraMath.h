#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class SceneObject;
}

namespace Qorv::CameraMath {

// Angles are in degrees, applied about z, then x, then y (UI::Angles, the designer's order).

/// The object's local angles, each in [0, 360); zero for a missing object.
glm::vec3 LocalEuler(const Engine::SceneObject* object);
/// Sets the object's local rotation from angles; nothing for a missing object.
void SetLocalEuler(Engine::SceneObject* object, glm::vec3 degrees);
/// Sets the object's world rotation from angles; nothing for a missing object.
void SetEuler(Engine::SceneObject* object, glm::vec3 degrees);

/// The object's forward (+Z), right (+X) and up (+Y) directions in world space.
glm::vec3 Forward(const Engine::SceneObject* object);
glm::vec3 Right(const Engine::SceneObject* object);
glm::vec3 Up(const Engine::SceneObject* object);

/// Spherical interpolation of two points taken as vectors from the origin: the direction turns
/// and the length changes evenly; t is held to [0, 1]. Near the origin, or for opposite vectors,
/// it falls back to the straight line.
glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t);
/// Linear interpolation with t held to [0, 1].
float Lerp(float from, float to, float t);

} // namespace Qorv::CameraMath
