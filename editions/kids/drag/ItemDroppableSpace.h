#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/ITypedObject.h"
#include "editions/kids/drag/IDroppableObject.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Qorv::UI {

class ItemDraggable;

/// A drop space of the sorting levels: a picture that accepts draggable items of one kind. A
/// release over it goes to the drag service, which has the item test itself against the space;
/// an item of its kind is collected under Collector, flies to the item target of its name, and
/// when it has arrived the space shows its correct parts of that name, runs its drop reaction and
/// fires its animator trigger "getItem" (the engine has no animator: the trigger is recorded).
///
/// Designer fields after UIBase's: "animator" (an object standing for the animator), "collectPosition",
/// "canvas", "toggle", "container", "image", "objType" (None), "correctParts", "itemTargets",
/// "dropReaction" (an object carrying a drop reaction; else the space's own one).
class ItemDroppableSpace : public UIBase, public ZIVIDA::IDroppableObject, public ZIVIDA::ITypedObject {
public:
    Engine::Ref<Engine::SceneObject> animator;
    Engine::Ref<Engine::SceneObject> collectPosition;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::UI::Image> image;
    ItemTypes objType = ItemTypes::None;
    std::vector<Engine::Ref<Engine::SceneObject>> correctParts;
    std::vector<Engine::Ref<Engine::SceneObject>> itemTargets;
    Engine::Ref<Engine::SceneObject> dropReaction;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, animator);
        QORV_FIELD(v, collectPosition);
        QORV_FIELD(v, canvas);
        QORV_FIELD(v, toggle);
        QORV_FIELD(v, container);
        QORV_FIELD(v, image);
        QORV_FIELD(v, objType);
        QORV_FIELD(v, correctParts);
        QORV_FIELD(v, itemTargets);
        QORV_FIELD(v, dropReaction);
    }

    ZIVIDA::ItemLevelBase* Level() const;
    void SetLevel(ZIVIDA::ItemLevelBase* value);
    Engine::SceneObject* Container() const { return container.Get(); }
    Engine::UI::Image* Image() const { return image.Get(); }
    ItemTypes ObjectType() const override { return objType; }
    void SetObjectType(ItemTypes value) { objType = value; }
    /// collectPosition, or the space's own object.
    Engine::SceneObject* Collector() const;
    /// The first item target named itemName, or nullptr.
    Engine::SceneObject* GetTargetForItem(const std::string& itemName) const;

    // ---- release operations (bound to the space's pointer events, or reached through the item) ----
    /// Logs "OnPointerClick " and asks the drag service to drop on this space.
    void OnPointerClick(int mouseButton);
    void OnDropObject();
    void OnClick();

    void OnDropObject(ZIVIDA::IDraggableObject* draggableObject) override;
    bool OnMoveObject(ZIVIDA::IDraggableObject* draggableObject) override;

    /// Tells the level a right drop is about to fly ("Level for droppable space is null" without one).
    void StartFinalMove(ZIVIDA::IDraggableObject* item);
    /// Tells the level an item's final flight has ended.
    void HideItem(ZIVIDA::IDraggableObject* item);
    /// Shows the correct parts named itemName, then EndFinalMove().
    void EndFinalMove(const std::string& itemName);
    /// The drop reaction, then the "getItem" trigger.
    void EndFinalMove();
    /// Level, kind, picture and sorting from a record; with a parent the holder goes under it.
    void SetPicture(ZIVIDA::ItemLevelBase* level, int index, const ZIVIDA::TypedItem& item, Engine::SceneObject* parent);
    void SetPicture(ZIVIDA::ItemLevelBase* level, const ZIVIDA::TypedItem& item);
    void SetPicture(ZIVIDA::ItemLevelBase* level, const std::string& icon, ItemTypes type);

    /// How many times the "getItem" trigger fired.
    int GetItemTriggers() const { return getItemTriggers; }

protected:
    void OnStarted() override;

private:
    Engine::Ref<ZIVIDA::ItemLevelBase> level;
    Engine::Ref<Engine::Component> reactionComponent;
    int getItemTriggers = 0;
};

} // namespace Qorv::UI
