#pragma once

#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/levels/SortingLevelBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "editions/kids/containers/UIStaticSetContainer.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelObjectBase.h"

namespace Qorv::ZIVIDA {

/// Sorting by colour: the spaces take their pictures and kinds from the asset; one set at a time.
/// Designer field after the shared ones: "queue" (a static set container).
class ItemLevelColorSorting : public SortingLevelBase {
public:
    Engine::Ref<UIStaticSetContainer> queue;
    ItemLevelColorSorting() { levelType = LevelType::ColorSorting; }
    void DeclareFields(Engine::FieldVisitor& v) {
        SortingLevelBase::DeclareFields(v);
        QORV_FIELD(v, queue);
    }
    LevelType LvlType() const override { return LevelType::ColorSorting; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    /// The panel's own object only.
    void DestroySelf() override { ItemLevel::DestroySelf(); }

private:
    ListRandomizer itemRandomiser{0};
};

} // namespace Qorv::ZIVIDA
