#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "editions/idle_merge/track/TrackPanelBase.h"
#include "ui/dragdrop/IDroppableObject.h"

#include <string>
#include <vector>

namespace Qorv {

class DataSlot;
class DataSlots;
class ItemUnitSpawnTessarks;
class ItemWayTessarks;

/// The track panel: one lane per track lane of the player's board (its lane count, at most the
/// designers' limit; lanes are added as the count grows and never taken away), and one sailing
/// ship for each Busy slot, on the middle free lane. It follows every change of the board: a
/// slot that stops sailing, holds another ship or leaves the board loses its ship, and the lane
/// is free again. A ship dropped on the panel sails while a lane is free.
///
/// Ships it finds sailing when it is first built are restored (placed without the placing
/// effect); a panel that started before the profile read the board builds the track when it has
/// (see TrackPanelBase). A Busy slot for which no lane is
/// free (a board read with more sailing ships than lanes) gets its ship when a lane frees up.
///
/// Designer field after UIBase's: "waysRoot" (the parent of the lanes). A child object named
/// "TutorialArrow" marks the point the tutorial's hand shows a drop at.
class PanelTrack : public TrackPanelBase,
                   public UI::IDroppableObject,
                   public Engine::UI::IDropHandler {
public:
    /// The name of the child that marks the tutorial's drop point.
    static constexpr const char* TutorialArrowName = "TutorialArrow";

    Engine::Ref<Engine::SceneObject> waysRoot;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, waysRoot);
    }

    /// The lanes in creation order (lane i has index i).
    std::vector<ItemWayTessarks*> Ways() const;
    /// The sailing ship of a slot, or nullptr.
    ItemUnitSpawnTessarks* Unit(const Qorv::DataSlot* slot) const;
    /// The sailing ships, in the order they were sent.
    std::vector<ItemUnitSpawnTessarks*> Units() const;
    /// True until the first pass of UpdateSlots has finished.
    bool FirstUpdate() const { return firstUpdate; }
    /// The tutorial's drop point, or nullptr.
    Engine::SceneObject* TutorialArrow() const;

    /// Adds the lanes the lane count asks for, then UpdateSlots.
    void UpdateWays();
    /// Gives every Busy slot its sailing ship and takes the ship off every other; then the lanes
    /// with a ship are lit and the others dimmed.
    void UpdateSlots();
    /// The middle lane of those without a ship (the later of the two middle ones for an even
    /// count), or nullptr when every lane has one.
    ItemWayTessarks* GetFreeWay() const;

    /// A drag ended over the track: the drag-and-drop service delivers the drop here.
    void OnDrop();
    void OnDrop(Engine::UI::PointerEventData& eventData) override;
    /// A ship dropped on the track sails while a lane is free (the tile's PutIntoWay).
    void OnDropObject(UI::IDraggableObject* dragged) override;

protected:
    const char* PanelName() const override { return "PanelTrack"; }
    /// UpdateWays.
    void OnBoardChanged() override { UpdateWays(); }

private:
    // A sailing ship and the slot and ship kind it was made for.
    struct Sailing {
        Engine::Ref<Qorv::DataSlot> slot;
        std::string unitId;
        Engine::Ref<ItemUnitSpawnTessarks> ship;
    };

    // One update of the track (with the lanes, or the ships only); a change heard meanwhile
    // updates it once more, lanes and ships, after it.
    void Refresh(bool withWays);
    void RefreshWays(Qorv::DataSlots& board);
    void PlaceShips(Qorv::DataSlots& board);
    // True while the ship of an entry still sails for its slot (a slot taken off the board is
    // deleted: its handle reads as empty).
    bool StillSails(const Sailing& entry) const;
    void TakeOff(const Sailing& entry);
    ItemWayTessarks* CreateWay(int index, bool occupied);
    void SendOut(Qorv::DataSlot& slot);

    std::vector<Engine::Ref<ItemWayTessarks>> ways;
    std::vector<Sailing> items;
    bool firstUpdate = true;
    // A change heard while the track is being updated is done after it.
    bool updating = false;
    bool updateAgain = false;
};

} // namespace Qorv
