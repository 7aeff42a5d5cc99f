#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "editions/idle_merge/board/IRateUsCheck.h"
#include "ui/dragdrop/IDraggableObject.h"
#include "ui/dragdrop/IDroppableObject.h"
#include "ui/items/IUIItem.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <string>

namespace Qorv {

class DataSlot;
class ItemSlotTessarks;
class ReferenceUnit;

namespace UI {
class IDragAndDropController;
}

/// The ship tile of a board cell (item kind ItemUnit): a closed box that falls in and opens, or
/// a ship with its level, dimmed while it sails. It is dragged onto other tiles, cells and the
/// track, and takes drops:
/// - a ship of another level swaps places with it;
/// - a ship of its level merges into the next level. The merge is made in the player's data when
///   the drop is taken (the dragged slot emptied, this slot given the next ship, its creation
///   reward paid, a first ship of its kind announced: the page NewResearch queued, the rate-us
///   check above level 4, the analytics event "ship_unlock"), then shown: the two ship pictures
///   move apart and back, then the merge effect and sound and Message::MergeUnit [its rectangle].
///   While the merge is shown the tile takes no drop and no drag; a tile destroyed meanwhile ends
///   the showing at once, so nothing of the merge is lost or made twice.
/// A box lands after its fall (Message::LandingBox) and opens on a click, or by itself 4.5 s
/// later once the main tutorial is completed (Message::OpenBox). The track sends the ship sailing
/// with PutIntoWay (Message::PutUnitToWay); a click on the sailing ship's tile calls it back
/// (Message::ReturnUnit).
///
/// Initialize [DataSlot*]. ID is not supported (an error line); Move does nothing.
///
/// Designer fields after UIBase's: "caseImage", "icon0", "icon1", "level", "levelBadge" (the
/// object around level, shown while the ship stands on the board; level's own object when
/// unset), "mainButton", "returnButton", "canvasGroup", "caseUsual", "caseShop", "caseGold" (box
/// pictures), the sound and effect ids "soundMerge" (1), "effectMerge" (1),
/// "effectMergeHighlighter" (13), "soundOpenCase" (5), "effectOpenCase" (5), "soundLandingCase"
/// (8), "effectLandingCase" (8), "soundReturnUnit" (9), "soundPutUnitToWay" (2), "canvas" (the
/// tile's own canvas), "rateUsHelper" (a component with the rate-us check; none: no check).
class ItemUnitTessarks : public UI::UIBase,
                         public UI::IUIItem,
                         public UI::IDraggableObject,
                         public UI::IDroppableObject,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IEndDragHandler,
                         public Engine::UI::IDropHandler,
                         public Engine::UI::IPointerClickHandler,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerUpHandler {
public:
    /// Seconds a box takes to fall into its cell.
    static constexpr float FallSeconds = 2.0f;
    /// Seconds a landed box waits before it opens by itself (once the main tutorial is completed).
    static constexpr double AutoOpenSeconds = 4.5;
    /// The merge: each ship picture moves this part of its width apart, and back, in this time
    /// each way.
    static constexpr float MergeSpread = 0.75f;
    static constexpr float MergeSeconds = 0.15f;
    /// Canvas sorting order while a merge is shown, and after.
    static constexpr int MergeSortingOrder = 3;
    static constexpr int RestSortingOrder = 2;
    /// Alpha of a sailing ship's tile, and of a dragged one.
    static constexpr float BusyAlpha = 0.3f;
    static constexpr float DraggedAlpha = 0.5f;

    Engine::Ref<Engine::UI::Image> caseImage;
    Engine::Ref<Engine::UI::Image> icon0;
    Engine::Ref<Engine::UI::Image> icon1;
    Engine::Ref<Engine::UI::Text> level;
    Engine::Ref<Engine::SceneObject> levelBadge;
    Engine::Ref<Engine::UI::Button> mainButton;
    Engine::Ref<Engine::UI::Button> returnButton;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::UI::Sprite caseUsual;
    Engine::UI::Sprite caseShop;
    Engine::UI::Sprite caseGold;
    int soundMerge = 1;
    int effectMerge = 1;
    int effectMergeHighlighter = 13;
    int soundOpenCase = 5;
    int effectOpenCase = 5;
    int soundLandingCase = 8;
    int effectLandingCase = 8;
    int soundReturnUnit = 9;
    int soundPutUnitToWay = 2;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<IRateUsCheck> rateUsHelper;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, caseImage);
        QORV_FIELD(v, icon0);
        QORV_FIELD(v, icon1);
        QORV_FIELD(v, level);
        QORV_FIELD(v, levelBadge);
        QORV_FIELD(v, mainButton);
        QORV_FIELD(v, returnButton);
        QORV_FIELD(v, canvasGroup);
        QORV_FIELD(v, caseUsual);
        QORV_FIELD(v, caseShop);
        QORV_FIELD(v, caseGold);
        QORV_FIELD(v, soundMerge);
        QORV_FIELD(v, effectMerge);
        QORV_FIELD(v, effectMergeHighlighter);
        QORV_FIELD(v, soundOpenCase);
        QORV_FIELD(v, effectOpenCase);
        QORV_FIELD(v, soundLandingCase);
        QORV_FIELD(v, effectLandingCase);
        QORV_FIELD(v, soundReturnUnit);
        QORV_FIELD(v, soundPutUnitToWay);
        QORV_FIELD(v, canvas);
        QORV_FIELD(v, rateUsHelper);
    }

    /// The bound slot, or nullptr (also once the slot left the board).
    Qorv::DataSlot* DataSlot() const { return dataSlot.Get(); }
    /// The ship kind the tile was drawn for.
    const std::string& UnitId() const { return unitId; }
    /// The level written on the tile (0 before the first drawing).
    int64_t CurrentLevel() const { return currentLevel; }
    /// True once the box finished its fall.
    bool Landed() const { return landed; }
    /// True while a merge into this tile is being shown: no drop, no drag.
    bool IsMerging() const { return merging; }
    /// The merge highlighter effect, or nullptr (no effects service).
    Engine::SceneObject* Highlighter() const { return highlighter.Get(); }
    /// The slot while it holds the ship this tile was drawn for, standing on the board (Normal),
    /// and no merge is shown; else nullptr. Only such a ship is dragged, merged or sent sailing.
    Qorv::DataSlot* StandingSlot() const;

    /// Draws the slot: level, box or ship pictures, dimming, buttons; a closed box starts its fall.
    void UpdateInfo();
    /// Opens a landed box: the slot's ship stands on the board (Message::OpenBox).
    void SetNormal();
    /// Sends the ship sailing: the slot Busy (its earning clock starts), Message::PutUnitToWay.
    /// Only for a ship standing on the board.
    void PutIntoWay();
    /// Calls a sailing ship back to the board (Message::ReturnUnit).
    void OnReturnClick();

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Does nothing.
    void Move(int) override {}
    /// Hands the highlighter back to the effects pool and destroys the tile's object.
    void DestroySelf() override;
    /// Not supported: an error line; 0.
    int ID() const override;
    /// Not supported: an error line.
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemUnit; }

    // IDraggableObject
    /// The board picture of the ship kind (iconSlot).
    std::string Icon() const override;
    UI::DraggableObjectType Type() const override { return UI::DraggableObjectType::Unit; }
    /// The drag-and-drop service holds the tile; the tile is half transparent.
    void OnStartDragObject() override;
    /// The tile's drag ended in a drop: its alpha is back.
    void OnDropObject() override;
    // IDroppableObject: the drop rules (see the class).
    void OnDropObject(UI::IDraggableObject* dragged) override;

    /// The input of the tile: drags of a ship standing on the board, drops over it, clicks.
    void OnStartDrag();
    void OnEndDrag();
    void OnDrop();
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData&) override {}
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrop(Engine::UI::PointerEventData& eventData) override;
    /// Opens a landed box.
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    /// Debug lines only.
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    /// The drag-and-drop service announced a dragged object (or none): the highlighter shows on
    /// the tiles the dragged ship could merge with.
    void OnSetDraggable(UI::IDraggableObject* dragged);

protected:
    /// A landed box whose auto-open was cut short by a deactivation waits for it again.
    void OnEnabled() override;
    /// Stops the tile's tweens, ends its drag, hands back the highlighter, and finishes showing a
    /// merge.
    void OnDestroyed() override;

private:
    static Engine::Routine AutoOpen(Engine::Ref<ItemUnitTessarks> self);

    // The ship kind's designer record, or nullptr.
    ReferenceUnit* Ship() const;
    // The slot, while it still holds the ship this tile was drawn for.
    Qorv::DataSlot* OwnSlot() const;
    bool TutorialCompleted();
    UI::IDragAndDropController* Controller() const;
    void SetAlpha(float alpha);
    // The alpha of the tile at rest in its slot's state.
    float RestAlpha() const;
    void StartFall();
    void StartToNormal();
    void OnLanding();
    void StartAutoOpen();
    void Swap(ItemUnitTessarks& dragged);
    void Merge(ItemUnitTessarks& dragged, ReferenceUnit& next);
    void ShowMerge();
    void EndMerge();
    void ReturnHighlighter();
    void BindButtons();
    ItemSlotTessarks* Cell() const;

    Engine::Ref<Qorv::DataSlot> dataSlot;
    Engine::RoutineHandle timer;
    int64_t currentLevel = 0;
    Engine::Ref<Engine::SceneObject> highlighter;
    bool landed = false;
    std::string unitId;
    bool merging = false;
    // The auto-open is due but could not run while the tile was inactive.
    bool autoOpenPending = false;
    Engine::Ref<UI::IDragAndDropController> controller;
    Engine::Connection draggableConnection;
    Engine::Connection mainButtonClicks;
    Engine::Connection returnButtonClicks;
};

} // namespace Qorv
