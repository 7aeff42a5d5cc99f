/*
 * Pairs a language with a given text or a placeholder naming the language, and writes the pair as
 * a one-entry dictionary keyed by language code.
 */
#include "ui/localization/TranslatedValue.h"

namespace Qorv::UI {

TranslatedValue::TranslatedValue(SystemLanguage language)
    : language(language), value("TODO: " + ToString(language)) {}

TranslatedValue::TranslatedValue(SystemLanguage language, std::string value)
    : language(language), value(std::move(value)) {}

Engine::ValueDict TranslatedValue::Serialize() const {
    Engine::ValueDict out;
    out.Set(ExtensionsBase::ToSmall(language), Engine::Value(value));
    return out;
}

} // namespace Qorv::UI
