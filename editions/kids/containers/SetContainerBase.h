#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/ItemsPluralSet.h"
#include "editions/kids/drag/ItemsSet.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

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

} // namespace Qorv::ZIVIDA
