#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class World;

/// A scene replacement in progress (see SceneLoader::LoadSceneByName). Polled by the caller;
/// the world's frame step moves it on.
class SceneLoadOperation {
public:
    /// 0 when asked for, 1 when done (also when it failed).
    float Progress() const { return progress; }
    /// True once the operation has ended, well or not.
    bool IsDone() const { return done; }
    /// True when the scene file was read and the new scene built (problems inside the file, such
    /// as an unknown component type, are counted in ErrorCount but do not fail the load). A load
    /// refused for the loader's limits fails; the scene it replaced was already cleared by then.
    bool Succeeded() const { return succeeded; }
    /// Problems reported while loading (each one an error line).
    size_t ErrorCount() const { return errors; }
    /// The scene name asked for and its asset path ("scenes/<name>.json").
    const std::string& SceneName() const { return sceneName; }
    const std::string& Path() const { return path; }
    /// Root objects of the new scene, in file order (empty handles for any destroyed since).
    const std::vector<Ref<SceneObject>>& Roots() const { return roots; }

private:
    friend class SceneLoader;
    friend struct SceneLoadRunner;
    // The world loading it while under way (compared, never followed); cleared once done.
    World* world = nullptr;
    std::string sceneName;
    std::string path;
    float progress = 0.0f;
    bool done = false;
    bool succeeded = false;
    size_t errors = 0;
    std::vector<Ref<SceneObject>> roots;
};

} // namespace Engine
