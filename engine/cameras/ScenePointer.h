#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Camera;
class World;

/// Presses on the 3D scene. A press that no canvas target took is cast as a ray from the camera
/// that shows the point (the enabled camera of the highest depth whose rect holds it) through the
/// point, against the colliders of the layers that camera sees, up to its far plane; the first
/// collider met tells the IScenePointerDownHandler behaviours of its object (and of its rigid
/// body's object), once each. The camera components' registration hands this to the canvas's
/// event system.
namespace ScenePointer {

/// The camera that shows a screen point (pixels from the bottom-left), or nullptr.
Camera* CameraAt(World& world, glm::vec2 screen);
/// Casts a press at a screen point; true when a collider was met.
bool Press(World& world, glm::vec2 screen);
/// Installs Press (on the current world) as what the canvas does with presses it takes none of.
void Install();

} // namespace ScenePointer

} // namespace Engine
