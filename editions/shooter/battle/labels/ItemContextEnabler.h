#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "editions/shooter/battle/labels/ButtonContext.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace Qorv::UI {

/// Shows or hides the weapon context buttons: Check(value) (the toggle's action) sets every
/// button's object active exactly when value is true; with no buttons listed it takes every
/// ButtonContext of the scene, hidden ones included. The buttons start hidden.
///
/// Designer fields: "toggle" (kept for the templates), "buttons".
class ItemContextEnabler : public SceneBehaviourBase {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;
    std::vector<Engine::Ref<ButtonContext>> buttons;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, toggle);
        QORV_FIELD(v, buttons);
    }

    void Check(bool value);

protected:
    void OnStarted() override;
};

} // namespace Qorv::UI
