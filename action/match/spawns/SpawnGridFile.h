#pragma once

#include "engine/Value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// The offline step that lays out a map's neutral spawn points and keeps them in its scene file:
/// the grid tool of `RespawnController` run over the scene, its points written back into the file.
/// Objects are found in the file by the names from their root down; a name that two siblings share,
/// or an object that comes from a template, cannot be told apart there and is refused.
namespace SpawnGridFile {

/// What a run laid out.
struct Result {
    /// Spawn-point services (RespawnController) found in the scene.
    int controllers = 0;
    /// Points laid out, over all of them.
    int points = 0;
};

/// Loads "scenes/<scene>.json" of the assets folder into a world of its own (the component types it
/// uses must be registered), steps it once so that its colliders stand, runs the grid tool of every
/// spawn-point service in it and, when write is set, replaces each service's spawn root in the file
/// by the points laid out (atomically; the file's other entries are kept as they are). nullopt, with
/// the reason logged, when the scene does not load, holds no service, a tool run fails or the file
/// cannot be written; the file is then left as it was. The assets and data folders are restored.
std::optional<Result> Run(const std::filesystem::path& assets, std::string_view scene, bool write);

/// The names of object and its parents, from its root down.
std::vector<std::string> NamePath(const Engine::SceneObject& object);

/// The file entry of a laid-out point: its name, local position and components as the loader reads
/// them back.
Engine::ValueDict PointEntry(const Engine::SceneObject& point);

/// Replaces, in a scene document, the children of the entry at path by points; when the last name
/// has no entry but its parent has, the entry is added under the parent. False with the reason in
/// error (and the document unchanged) when a name on the way is missing or shared by siblings.
bool WritePoints(Engine::ValueDict& scene, const std::vector<std::string>& path,
                 std::vector<Engine::ValueDict> points, std::string& error);

} // namespace SpawnGridFile

} // namespace Qorv
