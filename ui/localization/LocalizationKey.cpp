/*
 * Localize shows the text for a marker's key, taking the key from the label the first time if none
 * is set; ShowTranslated lets code store a key through the same marker.
 */
#include "ui/localization/LocalizationKey.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "core/contracts/ILocalization.h"

namespace Qorv::UI {

bool LocalizationKey::Localize() {
    Engine::UI::Text* label = Owner()->GetComponent<Engine::UI::Text>();
    if (!label) {
        if (!reportedMissingLabel)
            Engine::Log::Warning("[LocalizationKey] " + Owner()->Path() + ": no text label on the object, nothing to translate",
                                 this);
        reportedMissingLabel = true;
        return false;
    }
    if (key.empty()) {
        // An empty label is not a key: remembering it would wipe what code writes there later.
        if (label->GetText().empty()) return false;
        // From here on the key is fixed: a label reading "iConnection" keeps that as its key after
        // its text has been replaced.
        key = label->GetText();
    }
    label->SetText(ExtensionMethods::Translate(key));
    return true;
}

void LocalizationKey::OnStarted() { Localize(); }

void ShowTranslated(Engine::UI::Text* label, const std::string& key) {
    if (!label) return;
    LocalizationKey* marker = label->Owner()->GetComponent<LocalizationKey>();
    if (!marker) marker = label->Owner()->AddComponent<LocalizationKey>();
    marker->key = key;
    // Clears the label here, since Localize with an empty key would take the label's old text as
    // the new key.
    if (key.empty()) {
        label->SetText("");
        return;
    }
    marker->Localize();
}

} // namespace Qorv::UI
