#pragma once

#include <glm/glm.hpp>

namespace Engine::UI {

/// The alpha of a picture, for hit tests of images with an alpha threshold.
class ISpriteAlpha {
public:
    virtual ~ISpriteAlpha() = default;
    /// Alpha in [0, 1] at a point of the picture given in [0, 1] (0, 0 is the bottom-left).
    virtual float AlphaAt(glm::vec2 uv) const = 0;
};

} // namespace Engine::UI
