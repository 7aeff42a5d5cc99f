#pragma once

#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/IDroppableObject.h"
#include "engine/Callbacks.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// The kids' drag-and-drop service (StaticType::DragAndDropController).
class IDragAndDropController {
public:
    virtual ~IDragAndDropController() = default;
    /// Told the new carried item (or nullptr) at every change.
    virtual Engine::Callbacks<IDraggableObject*>& OnSetDraggable() = 0;
    virtual void StartDragObject(IDraggableObject* draggableObject) = 0;
    virtual void DropObject(IDroppableObject* droppableObject) = 0;
    virtual void MoveObject(IDroppableObject* droppableObject) = 0;
    virtual void EndDragObject(IDraggableObject* draggableObject) = 0;
};

} // namespace Qorv::ZIVIDA
