/*
 * Puts the translation of the label's key on its text component; the key is translated anew on
 * each call, so repeating it follows a language change.
 */
#include "ui/localization/LocalizationLabel.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "core/contracts/ILocalization.h"

namespace Qorv::UI {

void LocalizationLabel::Localize() const {
    Engine::UI::Text* label = text.Get();
    if (!label) {
        Engine::Log::Error(ExtensionMethods::Format("Localization label of key '{0}' has no text label", key));
        return;
    }
    label->SetText(ExtensionMethods::Translate(key));
}

} // namespace Qorv::UI
