#include "data/departments/RoomView.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

namespace Qorv {

void RoomView::OnPointerDown() {
    Engine::Log::Warning(ExtensionMethods::Format("Down on: {0}", Owner()->Name()), this);
}

void RoomView::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("states", states);
    v.Field("doors", doors);
    v.Field("wallsFull", wallsFull);
    v.Field("wallsPart", wallsPart);
    v.Field("workSpaces", workSpaces);
}

} // namespace Qorv
