#pragma once

#include "ui/dragdrop/DraggableObjectType.h"

#include <string>

namespace Qorv::UI {

/// An object the player can drag across the UI. Implemented by components: the drag-and-drop
/// service holds the dragged one weakly.
class IDraggableObject {
public:
    virtual ~IDraggableObject() = default;
    /// Picture path the drag ghost shows.
    virtual std::string Icon() const = 0;
    virtual DraggableObjectType Type() const = 0;
    /// Its drag began.
    virtual void OnStartDragObject() = 0;
    /// Its drag ended in a drop.
    virtual void OnDropObject() = 0;
};

} // namespace Qorv::UI
