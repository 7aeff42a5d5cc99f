/*
 * Deals sets one after another until none is left. Init stores the sets and Begin sizes the pools
 * and calls GetSet, which draws a set, builds its items and has the subclass lay them out.
 * RemoveItem calls GetSet again once the list is empty, and when no set remains that call starts
 * the victory instead.
 */
#include "editions/kids/containers/SetContainerBase.h"

#include "content/ObjectTemplate.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/drag/ItemsPluralSet.h"
#include "editions/kids/drag/ItemsSet.h"
#include "editions/kids/drag/IInteractableElem.h"

namespace Qorv::ZIVIDA {

void SetContainerBase::Begin(ItemLevelBase* panel, ObjectTemplate* itemTemplateValue, size_t setCount, size_t firstSize) {
    setRandomiser = ListRandomizer(static_cast<int>(setCount));
    level.Reset(panel);
    victoryStarted = false;
    // With no sets nothing is dealt and no victory is reported.
    if (setCount == 0) return;
    showCellCount = static_cast<int>(firstSize);
    itemRandomiser = ListRandomizer(showCellCount);
    itemTemplate.Reset(itemTemplateValue);
    // Taken from the first set's size: three items at a cellHeight of 300 give 900.
    fullHeight = cellHeight * static_cast<float>(showCellCount);
    GetSet();
}

void SetContainerBase::Init(ItemLevelBase* panel, const std::vector<ItemsSet>& value, ObjectTemplate* itemTemplateValue) {
    sets = value;
    pluralSets.clear();
    Begin(panel, itemTemplateValue, sets.size(), sets.empty() ? 0 : sets.front().items.size());
}

void SetContainerBase::Init(ItemLevelBase* panel, const std::vector<ItemsPluralSet>& value,
                            ObjectTemplate* itemTemplateValue) {
    sets.clear();
    pluralSets = value;
    Begin(panel, itemTemplateValue, pluralSets.size(), pluralSets.empty() ? 0 : pluralSets.front().items.size());
}

void SetContainerBase::GetSet() {
    if (setRandomiser.IsEmpty()) {
        StartVictory();
        return;
    }
    // Every set draws from a full pool of item indices.
    itemRandomiser.Reset();
    const size_t drawn = static_cast<size_t>(setRandomiser.PopRandom());
    // Each Init clears the other list, so an empty sets means the plural ones are in use.
    const bool plural = sets.empty();
    const size_t count = plural ? pluralSets[drawn].items.size() : sets[drawn].items.size();
    for (size_t i = 0; i < count; ++i) {
        // The item pool is sized by the first set; the assets are checked to hold sets of one size.
        size_t pick = i;
        if (RandomOrder()) {
            const int index = itemRandomiser.PopRandom();
            // A negative draw falls back to the dealing order, and an index beyond this set is
            // skipped below.
            pick = index < 0 ? i : static_cast<size_t>(index);
        }
        if (pick >= count) continue;
        IInteractableElem* elem = MakeItem(false);
        if (!elem) continue;
        if (plural) FillPlural(elem, pluralSets[drawn].items[pick]);
        else FillItem(elem, sets[drawn].items[pick]);
        Remember(elem, false);
    }
    Layout();
}

void SetContainerBase::RemoveItem(IInteractableElem* obj) {
    // An item not in the list, such as one already removed, must not deal another set or start the
    // victory.
    if (!Forget(obj)) return;
    // Items destroyed without reporting count as gone, so they cannot hold back the next set.
    std::erase_if(items, [](const Engine::Ref<IInteractableElem>& ref) { return !ref; });
    // The next set comes before the last item's holder goes.
    if (items.empty()) GetSet();
    DestroyHolder(obj);
    if (RelayoutOnRemove()) Layout();
}

} // namespace Qorv::ZIVIDA
