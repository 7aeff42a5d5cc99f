/*
 * Converts between an option's own range and the range its slider shows. Initialize settles the
 * scale first, then writes bounds and value multiplied by it; GetValue divides by it again, so
 * messages carry the option's number while the label shows the slider's.
 */
#include "ui/options/ItemOptionSlider.h"

#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Qorv::UI {

void ItemOptionSlider::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // Indexes count within one type: the floats are 0 to 3 in their order, and the option type is
    // number 0 of its own type.
    const float min = Get<float>(parameters, 0);
    const float max = Get<float>(parameters, 1);
    const float value = Get<float>(parameters, 2);
    const float givenScale = Get<float>(parameters, 3);
    type = Get<OptionType>(parameters, 0);
    // GetValue and SetValue divide by the scale, so zero, negative and non-finite scales are
    // replaced by 1.
    scale = std::isfinite(givenScale) && givenScale > 0.0f ? givenScale : 1.0f;
    if (!slider) slider.Reset(Owner()->GetComponent<Engine::UI::Slider>());
    if (Engine::UI::Slider* target = slider.Get()) {
        // Moving the bounds may move the value, which is no edit of the player's.
        CodeChange byCode(*this);
        target->SetMinValue(min * scale);
        target->SetMaxValue(max * scale);
        target->SetValueWithoutNotify(value * scale);
    }
    ShowValue();
    Init();
}

float ItemOptionSlider::GetValue() {
    Engine::UI::Slider* target = slider.Get();
    if (!target) {
        Engine::Log::Error("[ItemOptionSlider] Error of Slider get value! Slider is null", this);
        return 0.0f;
    }
    return target->Value() / scale;
}

void ItemOptionSlider::SetValue(float v) {
    Engine::UI::Slider* target = slider.Get();
    if (!target) return;
    // The value the slider sent comes back: scaling it again could land a hair below the shown
    // whole number.
    if (target->Value() / scale != v) {
        CodeChange byCode(*this);
        target->SetValueWithoutNotify(v * scale);
    }
    ShowValue();
}

void ItemOptionSlider::OnValueChange() {
    if (ChangingByCode()) return;
    SendChanged(GetValue());
    // Written after the broadcast, so the label shows the slider as the subscribers left it.
    ShowValue();
}

void ItemOptionSlider::ShowValue() {
    Engine::UI::Slider* target = slider.Get();
    if (!target || !target->Owner()) return;
    if (Engine::UI::Text* label = target->Owner()->GetComponentInChildren<Engine::UI::Text>(true))
        label->SetText(WholeText(target->Value()));
}

} // namespace Qorv::UI
