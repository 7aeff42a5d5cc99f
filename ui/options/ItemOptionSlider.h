#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "ui/options/ItemOptionElement.h"

namespace Qorv::UI {

/// The option control of a number. The slider may show the option's range scaled (a volume of 0
/// to 1 shown from 0 to 100): GetValue, SetValue and what it sends are in the option's range, the
/// slider and its label in the shown one. The label (the first text on the slider's object or
/// under it) shows the slider's value cut to a whole number.
///
/// Initialize [float minimum, float maximum, float value, OptionType, float scale] takes the
/// slider of its own object (when the field is not set) and sets its range and value, each times
/// the scale (1 when it is missing or not above 0).
///
/// Designer fields after ItemOptionElement's: "slider".
class ItemOptionSlider : public ItemOptionElement {
public:
    Engine::Ref<Engine::UI::Slider> slider;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemOptionElement::DeclareFields(v);
        QORV_FIELD(v, slider);
    }

    void Initialize(const MessageParameters& parameters) override;
    /// The slider's value divided by the scale; 0, with an error line, without a slider.
    float GetValue() override;
    /// Sets the slider to v times the scale (left alone when it already stands for v) and shows it.
    void SetValue(float v) override;
    /// Sends OptionChanged [GetValue(), type], then shows the value.
    void OnValueChange() override;

    /// Shown units per unit of the option's range.
    float Scale() const { return scale; }

protected:
    const char* ClassName() const override { return "ItemOptionSlider"; }

private:
    void ShowValue();

    float scale = 1.0f;
};

} // namespace Qorv::UI
