#pragma once

#include <cstdint>

namespace Engine {
class Component;
}

namespace Qorv {
class DataSlot;
class DataSlots;
class ItemUnitTessarks;
namespace UI {
class IDraggableObject;
class IDroppableObject;
} // namespace UI
} // namespace Qorv

// What the track reads of the player's board: how many lanes it has, how many ships sail, and
// whether one more may.
namespace Qorv::TrackLanes {

/// Most lanes when the designer slot collection is missing.
constexpr int64_t DefaultMaxSpawns = 10;

/// The board's lanes: its lane count, held to 0..the designers' limit (maxSpawns).
int64_t Count(DataSlots& board);
/// The slots that hold a ship and are Busy: the ships sailing.
int64_t Sailing(const DataSlots& board);
/// True while fewer ships sail than there are lanes.
bool HasFreeLane(DataSlots& board);
/// The ship tile a drop delivered, when it is a ship that stands on the board and may be sent
/// sailing; nullptr for anything else (another kind of object, a box, a ship already sailing, a
/// merge being shown, a slot that left the board).
ItemUnitTessarks* SailableTile(UI::IDraggableObject* dragged);
/// A ship dropped on the track (its panel or a lane) sails while a lane is free: the tile's
/// PutIntoWay (its sound and Message::PutUnitToWay). Anything else changes nothing; false then.
bool SendByDrop(DataSlots* board, UI::IDraggableObject* dragged);
/// A drag ended over a drop target of the track (the component target is): the drag-and-drop
/// service delivers the drop to it. Nothing while the target is being destroyed, or without the
/// service.
void DeliverDrop(const Engine::Component& target, UI::IDroppableObject& droppable);

} // namespace Qorv::TrackLanes
