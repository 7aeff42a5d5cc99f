#pragma once

namespace Qorv::UI {

class IDraggableObject;

/// A target a dragged object can be dropped on.
class IDroppableObject {
public:
    virtual ~IDroppableObject() = default;
    /// A drop of dragged arrived on this target.
    virtual void OnDropObject(IDraggableObject* dragged) = 0;
};

} // namespace Qorv::UI
