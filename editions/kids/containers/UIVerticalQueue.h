#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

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

} // namespace Qorv::ZIVIDA
