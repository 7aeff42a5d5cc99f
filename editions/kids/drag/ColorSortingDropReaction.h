#pragma once

#include "editions/kids/drag/ItemDroppableSpace.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "editions/kids/drag/IDroppableObject.h"
#include "editions/kids/drag/BaseDropReaction.h"

namespace Qorv::UI {

/// The drop reaction of the colour-sorting level: remembers its space and does nothing else.
/// Designer field: "droppable".
class ColorSortingDropReaction : public Engine::Behaviour, public ZIVIDA::BaseDropReaction {
public:
    Engine::Ref<ItemDroppableSpace> droppable;
    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, droppable); }

    ZIVIDA::IDroppableObject* DropObj() const override { return dropObj.Get(); }
    void SetDroppable(ZIVIDA::IDroppableObject* value) override;
    void Reaction() override { ++reactions; }
    int Reactions() const { return reactions; }

private:
    Engine::Ref<ZIVIDA::IDroppableObject> dropObj;
    int reactions = 0;
};

} // namespace Qorv::UI
