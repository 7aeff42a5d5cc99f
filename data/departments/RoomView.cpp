/*
 * Logs presses on a room and exposes its five lists of scene objects as designer fields, without
 * changing those objects itself.
 */
#include "data/departments/RoomView.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

namespace Qorv {

void RoomView::OnPointerDown() {
    Engine::Log::Warning(ExtensionMethods::Format("Down on: {0}", Owner()->Name()), this);
}

void RoomView::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, states);
    QORV_FIELD(v, doors);
    QORV_FIELD(v, wallsFull);
    QORV_FIELD(v, wallsPart);
    QORV_FIELD(v, workSpaces);
}

} // namespace Qorv
