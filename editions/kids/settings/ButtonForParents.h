#pragma once

#include "editions/kids/settings/PanelParentsControl.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace Qorv::ZIVIDA {

/// The button in front of the gate: OnClick (bound to its button's click) shows the gate, found
/// in the scene when the button starts and hidden then.
///
/// Designer field: "panelParentsControl".
class ButtonForParents : public Engine::Behaviour {
public:
    Engine::Ref<PanelParentsControl> panelParentsControl;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, panelParentsControl); }
    void OnClick();

protected:
    void OnStarted() override;
};

} // namespace Qorv::ZIVIDA
