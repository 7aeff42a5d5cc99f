#pragma once

#include "engine/Fields.h"
#include "engine/ui/ISpriteAlpha.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine::UI {

/// A picture as the canvas knows it: its path under the asset root, its size in pixels (0 when
/// unknown) and, for sliced images, the border that does not stretch (left, bottom, right, top).
/// The painter loads the picture by its path; the alpha source is optional (without one the picture
/// counts as opaque).
struct Sprite {
    std::string path;
    glm::vec2 size{0.0f};
    glm::vec4 border{0.0f};
    std::shared_ptr<const ISpriteAlpha> alpha;

    /// True when no picture is named.
    bool Empty() const { return path.empty(); }
    /// Designer fields: path, size, border.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, path);
        QORV_FIELD(v, size);
        QORV_FIELD(v, border);
    }
    bool operator==(const Sprite& o) const {
        return path == o.path && size == o.size && border == o.border && alpha == o.alpha;
    }
};

} // namespace Engine::UI
