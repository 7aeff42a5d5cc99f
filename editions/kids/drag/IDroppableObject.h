#pragma once

#include "editions/kids/drag/IDraggableObject.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// A target of the kids' drag service.
class IDroppableObject {
public:
    virtual ~IDroppableObject() = default;
    /// A release of the carried item over this target.
    virtual void OnDropObject(IDraggableObject* draggableObject) = 0;
    /// The carried item came over this target; true when it took the item.
    virtual bool OnMoveObject(IDraggableObject* draggableObject) = 0;
};

} // namespace Qorv::ZIVIDA
