#pragma once

#include "editions/kids/ListRandomizer.h"
#include "editions/kids/levels/SortingLevelBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "editions/kids/containers/UIStaticSetContainer.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"

#include <vector>

namespace Qorv::ZIVIDA {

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

} // namespace Qorv::ZIVIDA
