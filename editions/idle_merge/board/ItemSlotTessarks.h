#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutElement.h"
#include "ui/dragdrop/IDroppableObject.h"
#include "ui/items/IUIItem.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv {

class DataSlot;
class ItemUnitTessarks;

/// One cell of the board (item kind ItemSlot), bound to one board slot and named "Slot[<slot
/// id>]". It holds the ship tile of its slot's ship and replaces the tile whenever the slot gets
/// another ship kind; for the same kind the tile redraws itself. A tile showing a merge keeps its
/// place until the merge is shown, then the cell draws the slot as it is. The cell is dimmed while
/// its ship sails.
///
/// A ship dropped on the empty cell moves there, once the main tutorial is completed.
///
/// Initialize [DataSlot*, int width, int height]: the cell's preferred size. ID is not supported
/// (an error line); Move does nothing.
///
/// Designer fields after UIBase's: "layoutElement", "normalSlot" (the frame), "addSlot" (a second
/// frame, hidden), "unitRoot" (parent of the tile), "soundPutUnitToSlot" (13), "canvasGroup",
/// "unitTemplate" (the tile's template, "UI/Items/Tessarks/ItemType/ItemUnit": the shared
/// template of the kind ItemUnit is the plain unit icon).
class ItemSlotTessarks : public UI::UIBase,
                         public UI::IUIItem,
                         public UI::IDroppableObject,
                         public Engine::UI::IDropHandler {
public:
    Engine::Ref<Engine::UI::LayoutElement> layoutElement;
    Engine::Ref<Engine::SceneObject> normalSlot;
    Engine::Ref<Engine::SceneObject> addSlot;
    Engine::Ref<Engine::SceneObject> unitRoot;
    int soundPutUnitToSlot = 13;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    std::string unitTemplate = "UI/Items/Tessarks/ItemType/ItemUnit";

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, layoutElement);
        QORV_FIELD(v, normalSlot);
        QORV_FIELD(v, addSlot);
        QORV_FIELD(v, unitRoot);
        QORV_FIELD(v, soundPutUnitToSlot);
        QORV_FIELD(v, canvasGroup);
        QORV_FIELD(v, unitTemplate);
    }

    /// The bound slot, or nullptr (also once the slot left the board).
    Qorv::DataSlot* DataSlot() const { return dataSlot.Get(); }
    /// Binds another slot and draws it.
    void SetDataSlot(Qorv::DataSlot* slot);
    /// The ship tile shown, or nullptr.
    ItemUnitTessarks* Unit() const;

    /// Draws the slot: a new tile when the ship kind changed, else the tile redraws; the dimming.
    void OnChangeItem();

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Does nothing.
    void Move(int) override {}
    /// Destroys the cell's object, its tile's long-lived effects handed back first.
    void DestroySelf() override;
    /// Not supported: an error line; 0.
    int ID() const override;
    /// Not supported: an error line.
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemSlot; }

    /// A drag ended over the cell: the drag-and-drop service delivers the drop here.
    void OnDrop();
    void OnDrop(Engine::UI::PointerEventData& eventData) override;
    /// A ship tile dropped on the cell: into the empty slot (see the class).
    void OnDropObject(UI::IDraggableObject* dragged) override;

private:
    void Bind(Qorv::DataSlot* slot);
    void Unbind();
    void CreateUnit(Qorv::DataSlot& slot);

    Engine::Ref<Qorv::DataSlot> dataSlot;
    Engine::Connection slotChanges;
    Engine::Ref<ItemUnitTessarks> unit;
};

} // namespace Qorv
