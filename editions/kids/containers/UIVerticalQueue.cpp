/*
 * Shows records from a list in a column, drawing them in random order through a randomiser of
 * indices. Init loads the list and fills the column; after that each removal destroys one item,
 * tries to add another and selects the front one. When nothing is left to show after the refill,
 * the victory starts.
 */
#include "editions/kids/containers/UIVerticalQueue.h"

#include "content/ObjectTemplate.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/drag/IInteractableElem.h"

namespace Qorv::ZIVIDA {

void UIVerticalQueue::Init(ItemLevelBase* panel, const std::vector<TypedItem>& records, ObjectTemplate* itemTemplateValue) {
    level.Reset(panel);
    typedItems = records;
    positions.clear();
    for (int i = 0; i < showCellCount; ++i)
        positions.push_back((Owner() ? Owner()->Position() : glm::vec3(0.0f)) +
                            glm::vec3(0.0f, 1.0f, 0.0f) * cellHeight * static_cast<float>(i));
    itemRandomiser = ListRandomizer(static_cast<int>(typedItems.size()));
    itemTemplate.Reset(itemTemplateValue);
    fullHeight = cellHeight * static_cast<float>(showCellCount);
    victoryStarted = false;
    Fill();
}

void UIVerticalQueue::Fill() {
    for (int i = 0; i < showCellCount; ++i) AddItem();
}

void UIVerticalQueue::AddItem() {
    if (itemRandomiser.IsEmpty()) return;
    // The element is made before an index is drawn, so a failed creation does not use up a record.
    IInteractableElem* elem = MakeItem(true);
    if (!elem) return;
    const TypedItem& record = typedItems[static_cast<size_t>(itemRandomiser.PopRandom())];
    FillItem(elem, record);
    Remember(elem, true);
    UpdateElementsPos();
}

void UIVerticalQueue::UpdateElementsPos() { SpreadAlong(glm::vec3(0.0f, 1.0f, 0.0f)); }

void UIVerticalQueue::RemoveItem(IInteractableElem* obj) {
    // An item the queue does not hold is ignored, so it cannot trigger a refill.
    if (!Forget(obj)) return;
    DestroyHolder(obj);
    AddItem();
    UpdateElementsPos();
    // Dead handles go after the refill and before the test below: the list is then empty only if
    // no replacement came, and front() is a live item.
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    if (items.empty()) StartVictory();
    else items.front()->Select();
}

void UIVerticalQueue::OnStarted() {
    LevelItemContainer::OnStarted();
    StartRoutine(SelectFirst(Engine::Ref<UIVerticalQueue>(this)));
}

Engine::Routine UIVerticalQueue::SelectFirst(Engine::Ref<UIVerticalQueue> self) {
    // The selection waits for the end of the frame; the queue may be destroyed meanwhile, so it is
    // reached through the handle again.
    co_await Engine::EndOfFrame{};
    UIVerticalQueue* me = self.Get();
    if (!me) co_return;
    for (const auto& ref : me->items)
        if (IInteractableElem* first = ref.Get()) {
            first->Select();
            break;
        }
}

} // namespace Qorv::ZIVIDA
