#pragma once

#include "action/units/Way.h"
#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "ui/UIBase.h"
#include "ui/dragdrop/IDroppableObject.h"
#include "ui/items/IUIItem.h"

namespace Qorv {

class DataSlots;
class ItemUnitSpawnTessarks;

/// One lane of the track (item kind ItemWay): its path, the ship sailing on it, and a drop target
/// that sends a dropped ship sailing (the track chooses the lane). Lit (alpha 1) while a ship
/// sails on it, dimmed (0.5) while it is free; every second lane, from the first, shows its back.
///
/// Initialize [bool occupied, int index]. ID is not supported (an error line); Move does nothing.
///
/// Designer fields after UIBase's: "unitsRoot" (parent of the sailing ship, in the frame of the
/// way's waypoints), "canvasGroup", "way" (the lane's path), "back" (the background object).
class ItemWayTessarks : public UI::UIBase,
                        public UI::IUIItem,
                        public UI::IDroppableObject,
                        public Engine::UI::IDropHandler {
public:
    /// Alpha of a lane with a ship on it, and of a free one.
    static constexpr float OccupiedAlpha = 1.0f;
    static constexpr float FreeAlpha = 0.5f;

    Engine::Ref<Engine::SceneObject> unitsRoot;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Qorv::Way> way;
    Engine::Ref<Engine::SceneObject> back;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, unitsRoot);
        QORV_FIELD(v, canvasGroup);
        QORV_FIELD(v, way);
        QORV_FIELD(v, back);
    }

    /// The ship sailing on the lane, or nullptr (also once it was destroyed).
    ItemUnitSpawnTessarks* Unit() const;
    /// True while no ship sails on the lane (one being destroyed counts as gone).
    bool IsFree() const;
    void SetUnit(ItemUnitSpawnTessarks* value);
    /// The parent of the sailing ship (the lane's own object when unset).
    Engine::SceneObject* UnitsRoot() const;
    /// The lane's path, or nullptr.
    Qorv::Way* Way() const { return way.Get(); }
    /// The index the lane was made with.
    int Index() const { return index; }

    /// Lights the lane (a ship sails on it) or dims it.
    void SetActive(bool occupied);

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Does nothing.
    void Move(int) override {}
    void DestroySelf() override;
    /// Not supported: an error line; 0.
    int ID() const override;
    /// Not supported: an error line.
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemWay; }

    /// A drag ended over the lane: the drag-and-drop service delivers the drop here.
    void OnDrop();
    void OnDrop(Engine::UI::PointerEventData& eventData) override;
    /// A ship dropped on the lane sails, as one dropped on the track, while a lane is free.
    void OnDropObject(UI::IDraggableObject* dragged) override;

protected:
    /// Takes the player's board.
    void OnStarted() override;

private:
    Qorv::DataSlots* Board();

    Engine::Ref<ItemUnitSpawnTessarks> unit;
    Engine::Ref<Qorv::DataSlots> dataSlots;
    int index = 0;
};

} // namespace Qorv
