#pragma once

#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/levels/SortingLevelBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "editions/kids/containers/UIVerticalQueue.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"

namespace Qorv::ZIVIDA {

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

} // namespace Qorv::ZIVIDA
