#pragma once

#include "engine/Object.h"
#include "engine/SceneLoadOperation.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class World;

/// Builds scenes and object templates from JSON files under the asset root.
///
/// A scene file:
///
///   {"name": "Main",
///    "objects": [
///      {"id": 1, "name": "Root", "active": true, "layer": 0, "tag": "",
///       "position": [0.0, 0.0, 0.0], "rotation": [0.0, 0.0, 0.0, 1.0], "scale": [1.0, 1.0, 1.0],
///       "survivesSceneLoad": false,
///       "components": [{"type": "DestroyByTimer", "timer": 2.0}],
///       "children": [ ...objects of the same form... ]}]}
///
/// A template file holds one root object instead: {"name": "Ship", "object": {...}}.
/// Every key of an object is optional (name "Object", active, layer 0, no tag, at the origin,
/// unrotated, scale 1, not surviving). "rotation" is x, y, z, w. A component entry names a type
/// registered with ComponentRegistry and sets its designer fields (see Fields.h); a reference
/// field {"ref": 3} points at the object with "id" 3 in the same file. "survivesSceneLoad"
/// applies to objects that end up as roots of the world. An object may be built from another
/// template: {"template": "templates/Ship.json", "name": "Ship2", "position": [...]} builds that
/// template's object and then applies the keys given here over it, adding the components and
/// children listed here; ids inside the template are its own, and "id" here names its root. A
/// template that uses itself, directly or through others, is refused at that use with an error
/// line, and the using entry is built without it.
///
/// The whole tree is built inactive, fields are read and references set, then the objects are
/// activated in tree order, so that creation hooks see their fields and references in place.
/// Bad input never stops a load: each problem is an error line naming the file, the object path
/// and the field, and everything that can be built is built. Nothing throws. The one exception is
/// a load that goes past its limits (see LoadLimits): it is refused as a whole, with one error
/// line naming the file and the limit, and every object it had built is destroyed before any of
/// them ran a hook. Each template file is read and parsed once per load, however often it is used.
class SceneLoader {
public:
    /// Bounds on what one load (LoadScene, Instantiate, LoadSceneByName) builds, across every
    /// template it uses, so that a file of a few bytes cannot expand without end or exhaust the stack.
    struct LoadLimits {
        /// Deepest nesting of object entries: a root is level 1, and each level of children and
        /// each template used on the way (its object is built one level below the using entry)
        /// counts one more.
        size_t maxDepth = 64;
        /// Most objects one load may create.
        size_t maxObjects = 100000;
    };
    /// The highest depth limit accepted: building recurses once a level, and 256 levels stay well
    /// under a megabyte of stack.
    static constexpr size_t MaxDepthCeiling = 256;

    /// The limits loads started from now on use.
    static const LoadLimits& Limits();
    /// Replaces the limits. A zero limit or a depth above MaxDepthCeiling is refused with an error
    /// line (false) and the limits stay as they were.
    static bool SetLimits(LoadLimits limits);

    /// Adds the objects of a scene (or template) file to the world; gives the new roots in file
    /// order (empty when the file could not be read or the load was refused for its limits).
    static std::vector<SceneObject*> LoadScene(World& world, std::string_view path);
    /// Builds the object of a template file under parent (nullptr: a root of the world); gives it,
    /// or nullptr when the file could not be read, holds no object or was refused for its limits.
    static SceneObject* Instantiate(World& world, std::string_view templatePath, SceneObject* parent = nullptr);
    /// The same from a template document already read from templatePath (for loaders that keep
    /// templates in memory, so a copy costs no file read); templatePath names it in error lines and
    /// in the detection of templates that use themselves.
    static SceneObject* Instantiate(World& world, const ValueDict& document, std::string_view templatePath,
                                    SceneObject* parent = nullptr);
    /// Replaces the current scene by "scenes/<name>.json" over the next frames of the world: reads
    /// the file, clears the scene (objects that survive scene loads stay), then builds the new one.
    /// A file that cannot be read leaves the current scene as it is; a file past the loader's limits
    /// is refused once the current scene is cleared, and none of it is kept. A load asked for while
    /// another one of the same world is under way is refused (the operation fails at once).
    static std::shared_ptr<SceneLoadOperation> LoadSceneByName(World& world, std::string_view name);
    /// The same from a scene document the caller has already read (a scene kept in a bundle, say);
    /// path names it in error lines. The scene is cleared and built over the next frames as above.
    static std::shared_ptr<SceneLoadOperation> LoadSceneFromDocument(World& world, std::string_view name,
                                                                     ValueDict document, std::string_view path);
    /// Replaces the current scene by "scenes/<name>.json" at once (read, clear, build in this call);
    /// the operation comes back done. Refusals are those of LoadSceneByName.
    static std::shared_ptr<SceneLoadOperation> LoadSceneByNameNow(World& world, std::string_view name);
    /// The asset path of a scene name: "scenes/<name>.json".
    static std::string ScenePath(std::string_view name);

    /// Called after every scene replacement that succeeded, with the world and the scene's name.
    using SceneLoadedListener = std::function<void(World&, const std::string&)>;
    /// Adds a listener; gives its id for RemoveSceneLoadedListener.
    static int AddSceneLoadedListener(SceneLoadedListener listener);
    /// Removes a listener (an unknown id does nothing). Safe while the listeners are being called.
    static void RemoveSceneLoadedListener(int id);
    /// The name of the scene last loaded by name into world, or empty when none was.
    static std::string ActiveSceneName(const World& world);
};

} // namespace Engine
