#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/DrawItem.h"

#include <string>
#include <vector>

namespace Engine::UI {

/// The draw list of a frame: every canvas's items, canvases in sorting order.
struct DrawList {
    std::vector<DrawItem> items;

    /// Items drawn by the object (in order).
    std::vector<const DrawItem*> Of(const SceneObject* object) const;
    /// The text runs joined in order (tests read what a screen says).
    std::string AllText() const;
};

} // namespace Engine::UI
