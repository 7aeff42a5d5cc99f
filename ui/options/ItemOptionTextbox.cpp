/*
 * Fills an option row that only shows a text: Initialize passes the label and the text to
 * ShowTranslated, then subscribes through Init. Having no number to report, it sends 0 with the
 * option's type.
 */
#include "ui/options/ItemOptionTextbox.h"

#include "engine/ui/Text.h"
#include "ui/localization/LocalizationKey.h"

#include <string>

namespace Qorv::UI {

void ItemOptionTextbox::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    const std::string text = Get<std::string>(parameters, 0);
    type = Get<OptionType>(parameters, 0);
    if (!textBox) textBox.Reset(Owner());
    if (Engine::SceneObject* box = textBox.Get()) {
        if (auto* label = box->GetComponentInChildren<Engine::UI::Text>(true)) ShowTranslated(label, text);
    }
    Init();
}

void ItemOptionTextbox::OnValueChange() { SendChanged(0.0f); }

} // namespace Qorv::UI
