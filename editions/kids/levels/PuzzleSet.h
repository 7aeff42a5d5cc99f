#pragma once

#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/levels/ItemsSwitcher.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::UI {

/// One picture of the puzzle: its holes, its pieces (with the record each piece plays, in the
/// same order), its switcher and the object that holds the holes.
///
/// Designer fields: "droppableObjects", "draggableObjects", "pieceItems" (the pieces' records:
/// kind, name, whether it stays in its hole), "itemsSwitcher", "droppableContainer".
class PuzzleSet : public Engine::Component {
public:
    std::vector<Engine::Ref<ItemDroppableSpace>> droppableObjects;
    std::vector<Engine::Ref<ItemDraggable>> draggableObjects;
    std::vector<ZIVIDA::TypedItem> pieceItems;
    Engine::Ref<ItemsSwitcher> itemsSwitcher;
    Engine::Ref<Engine::SceneObject> droppableContainer;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, droppableObjects);
        QORV_FIELD(v, draggableObjects);
        QORV_FIELD(v, pieceItems);
        QORV_FIELD(v, itemsSwitcher);
        QORV_FIELD(v, droppableContainer);
    }
};

} // namespace Qorv::UI
