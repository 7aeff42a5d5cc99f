#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Qorv {

/// Loads bundle scenes at start-up (component "ScenesLoader"): when it starts, for each path of
/// `pathToScenes` in order it opens the bundle file at that path under the asset root, checked
/// against the SHA-256 at the same place of `digests` before it is opened, and takes the first
/// scene the bundle lists. A path that is unsafe (absolute, "..", NUL), has no digest, cannot be
/// read, differs from its digest or lists no scene is the error "Failed to load AssetBundle
/// '{0}'!" and stops the walk. Each scene would replace the one before, so the scene of the last
/// bundle taken is loaded in place of the current scene (under its listed path as its name).
/// Designer fields: "pathToScenes", "digests".
class ScenesLoader : public SceneBehaviourBase {
public:
    /// Bundle files, relative to the asset root.
    std::vector<std::string> pathToScenes;
    /// SHA-256 of each bundle file (64 lower-case hex digits), by the index of its path.
    std::vector<std::string> digests;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, pathToScenes);
        QORV_FIELD(v, digests);
    }

protected:
    void OnStarted() override;

private:
    // The first scene (its listed path and document) of the bundle at index, or nullopt after a line.
    std::optional<std::pair<std::string, Engine::ValueDict>> SceneOf(size_t index);
};

} // namespace Qorv
