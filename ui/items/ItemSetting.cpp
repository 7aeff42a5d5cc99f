/*
 * Fills one settings row: Initialize places it by index, then takes the texts as given when the
 * first one is not empty, or else builds both labels from a setting name and its clamper.
 */
#include "ui/items/ItemSetting.h"

#include "core/contracts/ILocalization.h"
#include "core/bus/MessageParameters.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Qorv::UI {

// The minus sign makes rows go down: index 2 at height 40 gives y = -80.
void ItemSetting::Move(int index) {
    if (Engine::UI::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(glm::vec2(0.0f, -Height() * static_cast<float>(index)));
}

void ItemSetting::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    Move(Get<int>(parameters, 0));
    Engine::UI::Text* keyLabel = key.Get();
    Engine::UI::Text* valueLabel = value.Get();
    // Each type counts its parameters from 0, so this is the first text, not the index.
    const std::string text = Get<std::string>(parameters, 0);
    if (!text.empty()) {
        if (keyLabel) keyLabel->SetText(ExtensionMethods::Translate(text));
        if (valueLabel) valueLabel->SetText(Get<std::string>(parameters, 1));
        return;
    }
    const SettingName name = Get<SettingName>(parameters, 0);
    if (keyLabel) keyLabel->SetText(ExtensionMethods::Translate("i" + ToString(name)));
    if (valueLabel) valueLabel->SetText(Get<Clamper>(parameters, 0).ToString(name));
}

} // namespace Qorv::UI
