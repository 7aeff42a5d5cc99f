#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>

namespace Engine::UI {

class Graphic;

/// What a pointer hit: the topmost raycast target first.
struct RaycastResult {
    /// The object of the graphic hit.
    Ref<SceneObject> object;
    /// The graphic hit.
    Ref<Graphic> graphic;
    /// The screen point tested.
    glm::vec2 screenPosition{0.0f};
    /// Sorting order of the canvas batch it is drawn in.
    int sortingOrder = 0;
    /// Its place in the frame's draw order (higher is drawn later, on top).
    int depth = 0;
    /// True when something was hit.
    explicit operator bool() const { return static_cast<bool>(object); }
};

} // namespace Engine::UI
