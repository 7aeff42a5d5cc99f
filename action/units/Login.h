#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/ui/InputField.h"

namespace Qorv {

/// The component of a login field: it holds the field and does nothing with it (the network
/// match service that would take the name is not part of the program). Designer field: "input".
class Login : public SceneBehaviourBase {
public:
    Engine::Ref<Engine::UI::InputField> input;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, input); }

    /// Does nothing.
    void Change() {}
};

} // namespace Qorv
