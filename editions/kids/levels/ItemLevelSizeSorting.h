#pragma once

#include "editions/kids/ListRandomizer.h"
#include "editions/kids/levels/SortingLevelBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "editions/kids/containers/UIStaticSetContainer.h"
#include "editions/kids/containers/UIVerticalSetQueue.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"

namespace Qorv::ZIVIDA {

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

} // namespace Qorv::ZIVIDA
