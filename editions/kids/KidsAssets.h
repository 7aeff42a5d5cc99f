#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Object;
class SceneObject;
class World;
} // namespace Engine

namespace Qorv {
class IResourcesLoader;
}

namespace Qorv::ZIVIDA {

/// Whether a resource path from a designer record stays inside the asset root: relative, no ".."
/// step, no NUL or backslash. An empty path is not one (nothing to load). A path that leaves the
/// root logs an error naming who asked for it.
bool IsInsideAssets(std::string_view path, std::string_view who);
/// Whether a picture exists at the resource path (through the loader when there is one).
bool SpriteExists(IResourcesLoader* loader, std::string_view path, std::string_view who);
/// A copy of the template at the resource path under parent, or nullptr (logged when the template
/// is missing or its path leaves the assets).
Engine::SceneObject* CreateTemplate(IResourcesLoader* loader, Engine::World& world, std::string_view path,
                                    Engine::SceneObject* parent, std::string_view who);

} // namespace Qorv::ZIVIDA

namespace Qorv::ZIVIDA {

/// The tap pulse of the kids' icons: the object's scale to its x scale minus 0.1 over 0.15 s and
/// back, then then. Without a tween service then runs at once, so a tap never leaves input blocked.
void PulseThen(Engine::SceneObject* object, std::function<void()> then);

} // namespace Qorv::ZIVIDA
