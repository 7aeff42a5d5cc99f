#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv::ZIVIDA {

/// Moves object under parent keeping its place, turn and size on screen (nothing for a missing
/// object; a missing parent makes it a root).
void ReparentKeepingPlace(Engine::SceneObject* object, Engine::SceneObject* parent);
/// A world point in parent's local space (the point itself without a parent).
glm::vec3 ToLocal(Engine::SceneObject* parent, glm::vec3 world);
/// The world euler angles of an object, in degrees.
glm::vec3 WorldEuler(Engine::SceneObject* object);

} // namespace Qorv::ZIVIDA

namespace Engine::UI {
class Image;
}
namespace Qorv {
class IResourcesLoader;
}

namespace Qorv::ZIVIDA {

/// Shows the picture at path in image through the loader; false (image unchanged) when the loader,
/// the image or the picture is missing.
bool LoadSprite(IResourcesLoader* loader, Engine::UI::Image* image, const std::string& path);

} // namespace Qorv::ZIVIDA
