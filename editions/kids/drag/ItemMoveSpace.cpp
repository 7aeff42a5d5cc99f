/*
 * Forwards pointer entry to the drag service as a MoveObject request and a drop as a DropObject
 * request, doing nothing when no service is found.
 */
#include "editions/kids/drag/ItemMoveSpace.h"

#include "editions/kids/drag/DragAndDropControllerZivida.h"
#include "editions/kids/drag/IDragAndDropController.h"

namespace Qorv::UI {

void ItemMoveSpace::OnPointerEnter() {
    if (ZIVIDA::IDragAndDropController* service = ZIVIDA::DragAndDropControllerZivida::Find()) service->MoveObject(this);
}

void ItemMoveSpace::OnMoveObject() { OnPointerEnter(); }

void ItemMoveSpace::OnDrop() {
    if (ZIVIDA::IDragAndDropController* service = ZIVIDA::DragAndDropControllerZivida::Find()) service->DropObject(this);
}

} // namespace Qorv::UI
