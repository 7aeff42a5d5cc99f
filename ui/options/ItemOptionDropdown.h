#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Dropdown.h"
#include "ui/options/ItemOptionElement.h"

#include <string>

namespace Qorv::UI {

/// The option control of named choices (languages, resolutions, quality levels): its value is the
/// index of the chosen choice.
///
/// Initialize [std::vector<std::string> choices, int selected index, OptionType] takes the
/// dropdown of its own object (when the field is not set), gives it the choices and selects the
/// index.
///
/// Designer fields after ItemOptionElement's: "dropdown".
class ItemOptionDropdown : public ItemOptionElement {
public:
    Engine::Ref<Engine::UI::Dropdown> dropdown;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemOptionElement::DeclareFields(v);
        QORV_FIELD(v, dropdown);
    }

    void Initialize(const MessageParameters& parameters) override;
    /// The selected index (its choice's text goes into the dropdown's item text); 0, with an error
    /// line, without a dropdown.
    float GetValue() override;
    /// Selects choice v (cut to a whole number) when 0 <= v < the number of choices; otherwise
    /// nothing.
    void SetValue(float v) override;
    /// Sends OptionChanged [selected index, type], then shows the choice's text in the item text.
    void OnValueChange() override;

protected:
    const char* ClassName() const override { return "ItemOptionDropdown"; }

private:
    // The selected choice's text into the dropdown's item text (when it has one).
    void ShowSelected();
};

} // namespace Qorv::UI
