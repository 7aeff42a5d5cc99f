#pragma once

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

namespace Qorv::ZIVIDA {

/// What the hint hand reads of the maze's walker: its object, its progress along the path (0 at
/// the start, 1 at the end) and the world position of a point of the path by progress.
class IHintMazeWalker {
public:
    virtual ~IHintMazeWalker() = default;
    virtual Engine::SceneObject* Transf() const = 0;
    virtual float Progress() const = 0;
    virtual glm::vec3 PathPoint(float progress) const = 0;
};

} // namespace Qorv::ZIVIDA
