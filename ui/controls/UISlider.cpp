/*
 * Forwards value changes of a slider to the UI service.
 */
#include "ui/controls/UISlider.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"

namespace Qorv::UI {

void UISlider::OnCreated() {
    Engine::UI::Slider* target = slider.Get();
    if (!target) return;
    changes = target->OnValueChanged().Connect([self = Engine::Ref<UISlider>(this)](float value) {
        // The message field is read at each change, not when connecting, so a later edit of it
        // takes effect at once.
        if (UISlider* live = self.Get())
            ExtensionsBase::Reaction(Qorv::StaticType::UI, live->message, MessageParameters(value));
    });
}

} // namespace Qorv::UI
