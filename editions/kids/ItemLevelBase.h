#pragma once

#include "core/bus/MessageParameters.h"
#include "editions/kids/LevelType.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv::ZIVIDA {

class DataLocation;
class IDraggableObject;
class LevelObjectBase;

/// The contract of a mini-level panel. The game manager creates the panel from its template, reads
/// LvlType, calls InitLevel once with the level's asset and the location, and DestroySelf when the
/// level ends; the level's items call back into the panel through the other operations.
class ItemLevelBase {
public:
    virtual ~ItemLevelBase() = default;
    /// The level type the panel plays.
    virtual LevelType LvlType() const = 0;
    /// Starts the level from its asset (which may be missing) for this location.
    virtual void InitLevel(LevelObjectBase* obj, DataLocation* location) = 0;
    /// An item of the level was found (memory level only).
    virtual void ItemClick(const std::string& id, Engine::SceneObject* item) = 0;
    /// A draggable item was dropped right and is about to fly into its space.
    virtual void StartFinalMove(IDraggableObject* dragObj) = 0;
    /// A right item finished its final flight, or a part was coloured (no item then).
    virtual void HideDraggable(IDraggableObject* draggable) = 0;
    /// A tip request reached the running level.
    virtual void OnError(const MessageParameters& parameters) = 0;
    /// The level is won: the common victory report.
    virtual void Victory() = 0;
    /// Removes the panel (and what it created) from the scene.
    virtual void DestroySelf() = 0;
};

} // namespace Qorv::ZIVIDA
