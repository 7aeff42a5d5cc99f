/*
 * Binds a toggle or a slider to a stored player flag. OnStarted loads the flag into the controls
 * and then connects both change handlers, which meet in Changed; from there the message goes out
 * and the flag is stored.
 */
#include "ui/controls/UIToggle.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataBool.h"

namespace Qorv::UI {

void UIToggle::OnStarted() {
    data.Reset(GetData<Qorv::DataBool>(ReferenceType::Bools, dataBoolId));
    // Without a stored flag the controls keep the state they already have, and later changes still
    // send the message.
    if (Qorv::DataBool* flag = data.Get()) {
        if (Engine::UI::Toggle* t = toggle.Get()) t->SetIsOn(flag->Value());
        if (Engine::UI::Slider* s = slider.Get()) s->SetValue(flag->Value() ? 1.0f : 0.0f);
    }
    const Engine::Ref<UIToggle> self(this);
    if (Engine::UI::Toggle* t = toggle.Get())
        toggleChanges = t->OnValueChanged().Connect([self](bool value) {
            if (UIToggle* live = self.Get()) live->OnToggleChanged(value);
        });
    if (Engine::UI::Slider* s = slider.Get())
        sliderChanges = s->OnValueChanged().Connect([self](float value) {
            if (UIToggle* live = self.Get()) live->OnSliderChanged(value);
        });
    const Engine::UI::Toggle* t = toggle.Get();
    ShowPicture(t && t->IsOn());
}

void UIToggle::OnToggleChanged(bool value) { Changed(value); }

// Only exactly 1 counts as on: 0.99 gives false.
void UIToggle::OnSliderChanged(float value) { Changed(value == 1.0f); }

void UIToggle::Changed(bool value) {
    // The message goes out before the flag is stored, so a receiver that handles it during this
    // call still finds the old value there.
    if (message != Qorv::Message::None)
        ExtensionsBase::Reaction(Qorv::StaticType::UI, message, MessageParameters(value));
    if (Qorv::DataBool* flag = data.Get()) flag->Set(value);
    ShowPicture(value);
}

void UIToggle::ShowPicture(bool on) {
    Engine::UI::Image* image = targetImage.Get();
    if (!image) return;
    if (on && !onOptionSprite.Empty())
        image->SetSprite(onOptionSprite);
    else if (!offOptionSprite.Empty())
        image->SetSprite(offOptionSprite);
}

} // namespace Qorv::UI
