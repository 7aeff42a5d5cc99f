#pragma once

namespace Engine {

class SceneObject;

/// Told of the changes of one object's transform that components cannot see otherwise. The UI
/// canvas's rect transform is the one listener of its object (set and cleared by it).
class ITransformListener {
public:
    virtual ~ITransformListener() = default;
    /// The local position, rotation or scale was set.
    virtual void LocalTransformChanged() = 0;
    /// The object moved under another parent or to another place among its siblings; oldParent
    /// is the parent it had before (the same one for a sibling move).
    virtual void HierarchyChanged(SceneObject* oldParent) = 0;
};

} // namespace Engine
