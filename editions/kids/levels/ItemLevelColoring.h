#pragma once

#include "editions/kids/ItemLevel.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/colour/ItemClickable.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/containers/UIVerticalQueue.h"

#include <vector>

namespace Qorv::ZIVIDA {

/// The colouring level: a picture of parts beside a column of colours dealt by a vertical queue.
/// It sets the level up and answers tips (OnError: the hinted colour's holder swells by 0.2 and
/// back). A bad asset (no colour, a missing template, a colour whose uses the picture's uncoloured
/// parts of its kind cannot take, unlimited ones included: the level could not end) is reported
/// and the level does not start.
///
/// Designer fields after ItemLevel's: "clickable" (the parts), "queue".
class ItemLevelColoring : public ItemLevel {
public:
    std::vector<Engine::Ref<UI::ItemClickable>> clickable;
    Engine::Ref<UIVerticalQueue> queue;
    ItemLevelColoring() { levelType = LevelType::Coloring; }
    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, clickable);
        QORV_FIELD(v, queue);
    }
    LevelType LvlType() const override { return LevelType::Coloring; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    void OnError(const MessageParameters& parameters) override;
    int ClickableCount() const { return clickableCount; }
    bool Started() const { return started; }

private:
    int clickableCount = -1;
    Engine::Ref<ObjectTemplate> itemTemplate;
    bool started = false;
};

} // namespace Qorv::ZIVIDA
