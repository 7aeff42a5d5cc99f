/*
 * Edits an option as the index of a dropdown's selected choice, carried as a float. Changes from
 * code use the calls that do not notify and run under a CodeChange, while OnValueChange sends a
 * message only for changes that did not come from code. Reading, setting and editing each also
 * copy the selected text into the item text.
 */
#include "ui/options/ItemOptionDropdown.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <vector>

namespace Qorv::UI {

void ItemOptionDropdown::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    const auto choices = Get<std::vector<std::string>>(parameters, 0);
    const int selected = Get<int>(parameters, 0);
    type = Get<OptionType>(parameters, 0);
    if (!dropdown) dropdown.Reset(Owner()->GetComponent<Engine::UI::Dropdown>());
    if (Engine::UI::Dropdown* target = dropdown.Get()) {
        CodeChange byCode(*this);
        // A row that is initialized again shows its choices once.
        target->ClearOptions();
        target->AddOptions(choices);
        // Selected only after the list is filled, since the index refers to the new choices.
        target->SetValueWithoutNotify(selected);
        target->RefreshShownValue();
    }
    Init();
}

void ItemOptionDropdown::ShowSelected() {
    Engine::UI::Dropdown* target = dropdown.Get();
    if (!target) return;
    const auto& choices = target->Options();
    const int selected = target->Value();
    Engine::UI::Text* itemText = target->ItemText();
    // An index outside the list leaves the item text as it was.
    if (itemText && selected >= 0 && selected < static_cast<int>(choices.size()))
        itemText->SetText(choices[static_cast<size_t>(selected)].text);
}

float ItemOptionDropdown::GetValue() {
    Engine::UI::Dropdown* target = dropdown.Get();
    if (!target) {
        Engine::Log::Error("[ItemOptionDropdown] Error of Dropdown get value! Dropdown is null", this);
        return 0.0f;
    }
    ShowSelected();
    return static_cast<float>(target->Value());
}

void ItemOptionDropdown::SetValue(float v) {
    Engine::UI::Dropdown* target = dropdown.Get();
    // Written as a negated range test so that NaN is refused too, before the cast to int. With 3
    // choices, 2.7 selects index 2 and 3.0 changes nothing.
    if (!target || !(v >= 0.0f && v < static_cast<float>(target->Options().size()))) return;
    CodeChange byCode(*this);
    target->SetValueWithoutNotify(static_cast<int>(v));
    ShowSelected();
    target->RefreshShownValue();
}

void ItemOptionDropdown::OnValueChange() {
    if (ChangingByCode()) return;
    SendChanged(GetValue());
    ShowSelected();
}

} // namespace Qorv::UI
