/*
 * Keeps the given space both as the interface and as an ItemDroppableSpace, the latter empty for
 * other kinds.
 */
#include "editions/kids/drag/ColorSortingDropReaction.h"

#include "editions/kids/drag/IDroppableObject.h"

namespace Qorv::UI {

void ColorSortingDropReaction::SetDroppable(ZIVIDA::IDroppableObject* value) {
    dropObj.Reset(value);
    droppable.Reset(dynamic_cast<ItemDroppableSpace*>(value));
}

} // namespace Qorv::UI
