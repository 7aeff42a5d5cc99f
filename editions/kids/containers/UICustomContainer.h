#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/ItemsSet.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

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
