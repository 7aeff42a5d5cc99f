#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/components/SceneBehaviourBase.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv {
class ObjectTemplate;
}

namespace Qorv::ZIVIDA {

/// What the level item containers share: they create the items of a level from a template,
/// lay them out, take them away when they are used, bring the next ones and report the victory
/// to the level panel once nothing is left: 1.5 s later when the items leave at their right drop
/// (removeItemsImmediately, their final move still runs), at once otherwise. Nothing is pooled.
///
/// Designer fields: "level", "cellHeight" (300), "showCellCount" (3), "creationPos",
/// "removeItemsImmediately" (true), "victoryDelay" (1.5).
class LevelItemContainer : public SceneBehaviourBase, public ISubscriber, public IUIContainer {
public:
    Engine::Ref<ItemLevelBase> level;
    float cellHeight = 300.0f;
    int showCellCount = 3;
    Engine::Ref<Engine::SceneObject> creationPos;
    bool removeItemsImmediately = true;
    float victoryDelay = 1.5f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, level);
        QORV_FIELD(v, cellHeight);
        QORV_FIELD(v, showCellCount);
        QORV_FIELD(v, creationPos);
        QORV_FIELD(v, removeItemsImmediately);
        QORV_FIELD(v, victoryDelay);
    }

    /// "[UIVerticalQueue] " + the object's name, for every container.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Reads Movement and DragEvent and does nothing with them.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// The world position of creationPos, or the origin.
    glm::vec3 CreationPos() const;
    /// The items shown now, in layout order.
    std::vector<IInteractableElem*> Items() const;
    /// The first shown item of that kind: its object and recorded base scale (1 when none).
    bool GetItemTransf(ItemTypes type, Engine::SceneObject*& res, float& scale) const;
    /// The same for its holder.
    bool GetContainerTransf(ItemTypes type, Engine::SceneObject*& res, float& scale) const;
    /// How many times Victory was called.
    int Victories() const { return victories; }
    float FullHeight() const { return fullHeight; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

    /// An instance of the template at CreationPos, its draggable told removeItemsImmediately; its
    /// interactable element, or nullptr ("#Item is null" when logNull).
    IInteractableElem* MakeItem(bool logNull);
    /// Fills an element from a record under this container at CreationPos.
    void FillItem(IInteractableElem* elem, const TypedItem& record);
    void FillPlural(IInteractableElem* elem, const TypedItemPlural& record);
    void Remember(IInteractableElem* elem, bool recordScales);
    /// Takes obj out of the shown items; false when it was not shown.
    bool Forget(IInteractableElem* obj);
    void DestroyHolder(IInteractableElem* obj);
    /// Items slide along direction, spread evenly over fullHeight, centred, the first at +.
    void SpreadAlong(glm::vec3 direction);
    /// The victory call, after the delay when items leave at their drop.
    void StartVictory();

    std::vector<Engine::Ref<IInteractableElem>> items;
    std::vector<float> baseScale;
    std::vector<float> baseContainerScale;
    Engine::Ref<ObjectTemplate> itemTemplate;
    float fullHeight = -1.0f;
    ListRandomizer itemRandomiser;
    bool victoryStarted = false;

private:
    bool FindOfKind(ItemTypes type, bool holder, Engine::SceneObject*& res, float& scale) const;
    static Engine::Routine VictoryRoutine(Engine::Ref<LevelItemContainer> self, float seconds);
    void CallVictory();
    int victories = 0;
};

/// A column showing a few items at a time from a list of records, refilled after every removal;
/// the first item is selected (a colour). Every record is shown once, in random order.
class UIVerticalQueue : public LevelItemContainer {
public:
    /// The queue's records, their template, showCellCount items added.
    void Init(ItemLevelBase* level, const std::vector<TypedItem>& items, ObjectTemplate* itemTemplate);
    void RemoveItem(IInteractableElem* obj) override;
    /// Adds showCellCount items.
    void Fill();

protected:
    void OnStarted() override;

private:
    static Engine::Routine SelectFirst(Engine::Ref<UIVerticalQueue> self);
    void AddItem();
    void UpdateElementsPos();
    std::vector<TypedItem> typedItems;
    std::vector<glm::vec3> positions;
};

/// What the set containers share: one set at a time, drawn at random without repetition; the next
/// set is dealt when the last item of the current one has left; the victory when none is left.
class SetContainerBase : public LevelItemContainer {
public:
    void Init(ItemLevelBase* level, const std::vector<ItemsSet>& sets, ObjectTemplate* itemTemplate);
    void Init(ItemLevelBase* level, const std::vector<ItemsPluralSet>& sets, ObjectTemplate* itemTemplate);
    void RemoveItem(IInteractableElem* obj) override;

protected:
    /// Whether the items of a set are dealt in random order.
    virtual bool RandomOrder() const = 0;
    /// Whether a removal lays out the others again.
    virtual bool RelayoutOnRemove() const = 0;
    virtual void Layout() = 0;

private:
    void Begin(ItemLevelBase* level, ObjectTemplate* itemTemplate, size_t setCount, size_t firstSize);
    void GetSet();

    std::vector<ItemsSet> sets;
    std::vector<ItemsPluralSet> pluralSets;
    ListRandomizer setRandomiser;
};

/// One set of items at a time in a column, in the set's order (size sorting).
class UIVerticalSetQueue : public SetContainerBase {
protected:
    bool RandomOrder() const override { return false; }
    bool RelayoutOnRemove() const override { return true; }
    void Layout() override { SpreadAlong(glm::vec3(0.0f, 1.0f, 0.0f)); }
};

/// Fixed slots in a row (left to right) or a column (top down) for one set at a time, the items
/// of a set in random order; a removal leaves the others where they are. Designer field after the
/// shared ones: "vertical" (false).
class UIStaticSetContainer : public SetContainerBase {
public:
    bool vertical = false;
    void DeclareFields(Engine::FieldVisitor& v) {
        LevelItemContainer::DeclareFields(v);
        QORV_FIELD(v, vertical);
    }

protected:
    bool RandomOrder() const override { return true; }
    bool RelayoutOnRemove() const override { return false; }
    void Layout() override { SpreadAlong(vertical ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f)); }
};

/// One set at a time, each item of the set (in the set's order) on the designer-placed position of
/// its place. Logs "Update " + each item's picture at a layout and "RemoveItem" on a removal.
/// Designer fields after the shared ones: "vertical" (false, not read), "positions".
class UIRandomPosSetContainer : public SetContainerBase {
public:
    bool vertical = false;
    std::vector<Engine::Ref<Engine::SceneObject>> positions;
    void DeclareFields(Engine::FieldVisitor& v) {
        LevelItemContainer::DeclareFields(v);
        QORV_FIELD(v, vertical);
        QORV_FIELD(v, positions);
    }
    void RemoveItem(IInteractableElem* obj) override;

protected:
    bool RandomOrder() const override { return false; }
    bool RelayoutOnRemove() const override { return true; }
    void Layout() override;
};

/// Items that already sit in the panel, shown set by set on randomly assigned designer positions;
/// the victory goes to the level at once when the last set is done. Designer fields after the
/// shared ones: "positions", "test" (0, not read), "itemsObj", "itemsObjSets", "useSets" (false).
class UICustomContainer : public LevelItemContainer {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> positions;
    int test = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> itemsObj;
    std::vector<std::vector<Engine::Ref<Engine::SceneObject>>> itemsObjSets;
    bool useSets = false;
    void DeclareFields(Engine::FieldVisitor& v) {
        LevelItemContainer::DeclareFields(v);
        QORV_FIELD(v, positions);
        QORV_FIELD(v, test);
        QORV_FIELD(v, itemsObj);
        QORV_FIELD(v, itemsObjSets);
        QORV_FIELD(v, useSets);
    }
    /// Builds its sets from its own objects; sets and template are not read.
    void Init(ItemLevelBase* level, const std::vector<ItemsSet>& sets, ObjectTemplate* itemTemplate);
    void RemoveItem(IInteractableElem* obj) override;
    /// The sets of items, each a list of weak handles.
    size_t SetCount() const { return itemsSets.size(); }

private:
    void TakeSet();
    std::vector<std::vector<Engine::Ref<IInteractableElem>>> itemsSets;
    ListRandomizer setRandomiser;
};

} // namespace Qorv::ZIVIDA
