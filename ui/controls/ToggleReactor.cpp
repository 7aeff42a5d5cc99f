/*
 * Finds its toggle in Init, unless one is set, and forwards that toggle's selection to the
 * container.
 */
#include "ui/controls/ToggleReactor.h"

#include "engine/SceneObject.h"
#include "ui/controls/ToggleContainer.h"

namespace Qorv::UI {

void ToggleReactor::DeclareFields(Engine::FieldVisitor& v) {
    UIBase::DeclareFields(v);
    QORV_FIELD(v, index);
    QORV_FIELD(v, container);
    QORV_FIELD(v, toggle);
}

void ToggleReactor::Init() {
    UIBase::Init();
    if (!toggle) toggle.Reset(Owner()->GetComponent<Engine::UI::Toggle>());
}

void ToggleReactor::Select() {
    const Engine::UI::Toggle* target = toggle.Get();
    ToggleContainer* owner = container.Get();
    // The change event also comes when a toggle goes off; without the IsOn check that would store
    // and announce the selection again.
    if (target && owner && target->IsOn()) owner->Select(index);
}

} // namespace Qorv::UI
