#pragma once

#include "core/text/SystemLanguage.h"
#include "engine/Fields.h"
#include "engine/Value.h"

#include <string>

namespace Qorv::UI {

/// One text of a localization key: the language and the text in it.
/// Designer fields: "language", "value".
class TranslatedValue {
public:
    TranslatedValue() = default;
    /// A placeholder to be filled in: "TODO: " + the language's name.
    explicit TranslatedValue(SystemLanguage language);
    TranslatedValue(SystemLanguage language, std::string value);

    SystemLanguage Language() const { return language; }
    void SetLanguage(SystemLanguage value) { language = value; }
    const std::string& Value() const { return value; }
    void SetValue(std::string text) { value = std::move(text); }

    /// {code of the language: the text}, as the localization file holds it.
    Engine::ValueDict Serialize() const;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, language);
        QORV_FIELD(v, value);
    }

private:
    SystemLanguage language = SystemLanguage::English;
    std::string value = "Item";
};

} // namespace Qorv::UI
