#include "ui/controls/UISlider.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"

namespace Qorv::UI {

void UISlider::OnCreated() {
    Engine::UI::Slider* target = slider.Get();
    if (!target) return;
    token = target->OnValueChanged().AddListener([self = Engine::Ref<UISlider>(this)](float value) {
        if (UISlider* live = self.Get())
            ExtensionsBase::Reaction(Qorv::StaticType::UI, live->message, MessageParameters(value));
    });
}

void UISlider::OnDestroyed() {
    if (Engine::UI::Slider* target = slider.Get()) target->OnValueChanged().RemoveListener(token);
}

} // namespace Qorv::UI
