#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Qorv::UI {

/// Marks the text label (Text) of its object as localizable. The localization service's
/// TranslateAll, and the marker itself when it starts, show the translation of its key there.
/// Labels without a marker are never touched, so texts that code fills (numbers, names, timers)
/// keep what the code wrote.
///
/// Designer field: "key". Left empty, the label's text when the marker first translates it becomes
/// the key (templates write the key as the label's text); it is kept, so translating again never
/// translates a translation, and a language change shows the key in the new language.
class LocalizationKey : public SceneBehaviourBase {
public:
    std::string key;

    /// Shows the translation of the key on the label. False when there is no label (reported once
    /// per marker) or no key yet (an empty key and an empty label: the label is left alone).
    bool Localize();

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, key); }

protected:
    void OnStarted() override;

private:
    bool reportedMissingLabel = false;
};

/// Shows the translation of key on the label and keeps the key with it (its object's marker, added
/// when missing), so that a later language change translates the label again. For labels that code
/// fills with a translated text. Nothing without a label.
void ShowTranslated(Engine::UI::Text* label, const std::string& key);

} // namespace Qorv::UI
