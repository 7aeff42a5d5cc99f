#pragma once

#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/colour/ItemSelectable.h"
#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/levels/LevelObjectColoring.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <set>
#include <string>
#include <vector>

namespace Qorv {
class ObjectTemplate;
}

namespace Qorv::ZIVIDA {

/// What the sorting panels share: their drop spaces, the item template named by the asset, and
/// the checks of the asset made before anything is dealt. A bad asset (no set, a set of another
/// size than the first, a missing template, an item of a kind no space takes) is reported with
/// its file and record and the level does not start: nothing is dealt.
///
/// Designer field after ItemLevel's: "droppableObjects" (the drop spaces, in designer order).
class SortingLevelBase : public ItemLevel {
public:
    std::vector<Engine::Ref<UI::ItemDroppableSpace>> droppableObjects;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, droppableObjects);
    }

    /// The loaded item template, or nullptr.
    ObjectTemplate* ItemTemplate() const { return itemTemplate.Get(); }
    /// Whether the asset passed its checks and the items were handed to the container.
    bool Started() const { return started; }
    /// Destroys the draggables of items, then the panel's object.
    void DestroySelf() override;

protected:
    /// Every drop space's level becomes this panel.
    void BindSpaces();
    /// Loads the template at path into itemTemplate; false (reported) when there is none.
    bool LoadTemplate(const std::string& path, const std::string& file);
    /// Every kind among the records has a space of its kind; false (reported) for the first that has none.
    template <class Item>
    bool CheckKinds(const std::vector<Item>& records, const std::string& field, const std::string& file);
    /// The template loads, the sets have one size and every item a space of its kind.
    template <class Set>
    bool CheckSetAsset(const std::string& templatePath, const std::vector<Set>& sets, const std::string& file);
    /// With a container the level starts; without, an error line.
    bool HasContainer(const void* container);
    std::string Who() const;

    Engine::Ref<ObjectTemplate> itemTemplate;
    std::vector<Engine::Ref<UI::ItemDraggable>> items;
    bool started = false;
};

/// Sorting by colour: the spaces take their pictures and kinds from the asset; one set at a time.
/// Designer field after the shared ones: "queue" (a static set container).
class ItemLevelColorSorting : public SortingLevelBase {
public:
    Engine::Ref<UIStaticSetContainer> queue;
    ItemLevelColorSorting() { levelType = LevelType::ColorSorting; }
    void DeclareFields(Engine::FieldVisitor& v) {
        SortingLevelBase::DeclareFields(v);
        QORV_FIELD(v, queue);
    }
    LevelType LvlType() const override { return LevelType::ColorSorting; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    /// The panel's own object only.
    void DestroySelf() override { ItemLevel::DestroySelf(); }

private:
    ListRandomizer itemRandomiser{0};
};

/// Sorting by size: one set at a time through its vertical set queue, else its static set
/// container. Designer fields after the shared ones: "showItemTime" (0.2), "uiVerticalSetQueue",
/// "uiStaticSetContainer".
class ItemLevelSizeSorting : public SortingLevelBase {
public:
    float showItemTime = 0.2f;
    Engine::Ref<UIVerticalSetQueue> uiVerticalSetQueue;
    Engine::Ref<UIStaticSetContainer> uiStaticSetContainer;
    ItemLevelSizeSorting() { levelType = LevelType::SizeSorting; }
    void DeclareFields(Engine::FieldVisitor& v) {
        SortingLevelBase::DeclareFields(v);
        QORV_FIELD(v, showItemTime);
        QORV_FIELD(v, uiVerticalSetQueue);
        QORV_FIELD(v, uiStaticSetContainer);
    }
    LevelType LvlType() const override { return LevelType::SizeSorting; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;

private:
    ListRandomizer setRandomiser{0};
    int activeItemsCount = 0;
};

/// Sorting by shape (and, as ItemLevelTypeSorting, by kind of thing): every item of the asset once,
/// a few at a time through a vertical queue. Designer fields after the shared ones: "showItemTime"
/// (0.2), "showItemCount" (3), "queue".
class ItemLevelShapeSorting : public SortingLevelBase {
public:
    float showItemTime = 0.2f;
    int showItemCount = 3;
    Engine::Ref<UIVerticalQueue> queue;
    ItemLevelShapeSorting() { levelType = LevelType::ShapeSorting; }
    void DeclareFields(Engine::FieldVisitor& v) {
        SortingLevelBase::DeclareFields(v);
        QORV_FIELD(v, showItemTime);
        QORV_FIELD(v, showItemCount);
        QORV_FIELD(v, queue);
    }
    LevelType LvlType() const override { return levelType; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    void DestroySelf() override { ItemLevel::DestroySelf(); }
    int ItemCount() const { return itemCount; }

protected:
    int itemCount = 20;
    ListRandomizer itemRandomiser{0};
};

/// Sorting by kind of thing: as shape sorting, its own draggables destroyed with it.
class ItemLevelTypeSorting : public ItemLevelShapeSorting {
public:
    ItemLevelTypeSorting() { levelType = LevelType::TypeSorting; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    void DestroySelf() override { SortingLevelBase::DestroySelf(); }

private:
    int activeItemsCount = -1;
};

/// Sorting by how many things a composite item shows: sets of composite items through a static
/// set container. Designer fields after the shared ones: "showItemTime" (0.2), "draggableContainers",
/// "queue", "removeItemsImmediately" (true).
class ItemLevelAmountSorting : public SortingLevelBase {
public:
    float showItemTime = 0.2f;
    std::vector<Engine::Ref<Engine::SceneObject>> draggableContainers;
    Engine::Ref<UIStaticSetContainer> queue;
    bool removeItemsImmediately = true;
    ItemLevelAmountSorting() { levelType = LevelType::AmountSorting; }
    void DeclareFields(Engine::FieldVisitor& v) {
        SortingLevelBase::DeclareFields(v);
        QORV_FIELD(v, showItemTime);
        QORV_FIELD(v, draggableContainers);
        QORV_FIELD(v, queue);
        QORV_FIELD(v, removeItemsImmediately);
    }
    LevelType LvlType() const override { return LevelType::AmountSorting; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;

private:
    ListRandomizer setRandomiser{0};
    ListRandomizer itemRandomiser{0};
    int activeItemsCount = 0;
};

/// The colouring level: a picture of parts beside a column of colours dealt by a vertical queue.
/// It sets the level up and answers tips (OnError: the hinted colour's holder swells by 0.2 and
/// back). A bad asset (no colour, a missing template, a colour whose uses the picture's uncoloured
/// parts of its kind cannot take, unlimited ones included: the level could not end) is reported
/// and the level does not start.
///
/// Designer fields after ItemLevel's: "clickable" (the parts), "queue".
class ItemLevelColoring : public ItemLevel {
public:
    std::vector<Engine::Ref<UI::ItemClickable>> clickable;
    Engine::Ref<UIVerticalQueue> queue;
    ItemLevelColoring() { levelType = LevelType::Coloring; }
    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, clickable);
        QORV_FIELD(v, queue);
    }
    LevelType LvlType() const override { return LevelType::Coloring; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    void OnError(const MessageParameters& parameters) override;
    int ClickableCount() const { return clickableCount; }
    bool Started() const { return started; }

private:
    int clickableCount = -1;
    Engine::Ref<ObjectTemplate> itemTemplate;
    bool started = false;
};

} // namespace Qorv::ZIVIDA
