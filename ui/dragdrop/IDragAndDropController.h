#pragma once

#include "core/registry/IStatic.h"
#include "engine/Callbacks.h"

#include <glm/glm.hpp>

namespace Qorv::UI {

class IDraggableObject;
class IDroppableObject;

/// The drag-and-drop service (StaticType::DragAndDropController): holds the one object being
/// dragged, announces it, and delivers a drop to the dragged object and to the drop target. It
/// decides nothing about what a drop means.
class IDragAndDropController : public virtual IStatic {
public:
    ~IDragAndDropController() override = default;

    /// Told the held object (or nullptr) every time it changes; listeners add and remove themselves.
    virtual Engine::Callbacks<IDraggableObject*>& OnSetDraggable() = 0;
    /// Holds dragged (replacing any held one) and announces it.
    virtual void StartDragObject(IDraggableObject* dragged) = 0;
    /// With an object held: its OnDropObject(), then target's OnDropObject(held) when a target is
    /// given; in every case the held object becomes none.
    virtual void DropObject(IDroppableObject* target) = 0;
    /// Writes the line "FinalMove" and nothing else.
    virtual void FinalMoveObject(IDraggableObject* dragged, glm::vec3 position, bool leaveVisible) = 0;
    /// When dragged is the held object, the held object becomes none; otherwise nothing (an end of
    /// drag after the drop already cleared it).
    virtual void EndDragObject(IDraggableObject* dragged) = 0;
};

} // namespace Qorv::UI
