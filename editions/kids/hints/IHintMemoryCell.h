#pragma once

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
}

namespace Qorv::ZIVIDA {

/// What the hint hand reads of a cell of the memory level: whether it has been opened, and where
/// it is. The memory level's cells implement it.
class IHintMemoryCell {
public:
    virtual ~IHintMemoryCell() = default;
    /// The cell has been opened.
    virtual bool Showed() const = 0;
    virtual Engine::SceneObject* Transf() const = 0;
};

} // namespace Qorv::ZIVIDA
