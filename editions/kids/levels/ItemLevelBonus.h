#pragma once

#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/IUIContainer.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/levels/LevelObjectBonus.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"

#include <string>
#include <vector>

namespace Qorv {
class ObjectTemplate;
}

namespace Qorv::ZIVIDA {

/// The drag bonus: the asset's items, each once in random order, dealt onto the holders (item i
/// onto holder i); each item placed leaves its holder (destroyed), pulses (0.1 of a scale out and
/// back, 0.2 s each way) and counts; the pulse that ends the last wins the bonus at once.
///
/// Refused at load (an error line, nothing dealt): a missing item template, fewer holders than
/// items, an item of a kind no drop space takes. A bonus with no items deals nothing; it ends only
/// through Victory (the maze's key).
///
/// Designer fields after ItemLevel's: "draggableContainers" (the holders), "droppableObjects",
/// "draggableObjects" (the designer's own items), "draggableTemplate" (kept, not read).
class ItemLevelBonus : public ItemLevel, public IUIContainer {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> draggableContainers;
    std::vector<Engine::Ref<UI::ItemDroppableSpace>> droppableObjects;
    std::vector<Engine::Ref<UI::ItemDraggable>> draggableObjects;
    Engine::Ref<Engine::SceneObject> draggableTemplate;

    ItemLevelBonus() { levelType = LevelType::Bonus; }
    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, draggableContainers);
        QORV_FIELD(v, droppableObjects);
        QORV_FIELD(v, draggableObjects);
        QORV_FIELD(v, draggableTemplate);
    }

    LevelType LvlType() const override { return LevelType::Bonus; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    /// Takes the dropped item's index among draggableObjects out of the pool.
    void StartFinalMove(IDraggableObject* dragObj) override;
    /// An item left its holder: the holder goes, the item pulses, and the pulse's end (0.4 s later)
    /// counts it, also when the item is gone by then.
    void RemoveItem(IInteractableElem* elem) override;

    const std::vector<Engine::Ref<UI::ItemDraggable>>& Items() const { return items; }
    int ActiveItemsCount() const { return activeItemsCount; }
    ObjectTemplate* ItemTemplate() const { return itemTemplate.Get(); }
    const ListRandomizer& ItemRandomiser() const { return itemRandomiser; }

protected:
    /// Steps 1 to 5 of the start: the asset read, the spaces bound, the pool made and the
    /// template loaded; false (reported) when the asset does not read.
    bool Prepare(LevelObjectBase* obj, DataLocation* location);
    /// Deals the asset's items onto the holders.
    void Fill();
    std::string Who() const;
    static Engine::Routine CountAfterPulse(Engine::Ref<ItemLevelBonus> self);

    std::vector<Engine::Ref<UI::ItemDraggable>> items;
    std::optional<LevelObjectBonus> asset;
    int activeItemsCount = -1;
    Engine::Ref<ObjectTemplate> itemTemplate;
    ListRandomizer itemRandomiser{0};
};

} // namespace Qorv::ZIVIDA
