#pragma once

#include "core/registry/ExtensionsBase.h"
#include "core/registry/IStatic.h"
#include "core/registry/StaticType.h"
#include "core/text/SystemLanguage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Qorv::UI {

/// The localization service (StaticType::Localization): keys to the texts of the chosen language.
/// It lives in the core and defines everything inline, so every layer, those below the UI
/// framework included, translates through it without linking the UI library.
class ILocalization : public virtual IStatic {
public:
    ~ILocalization() override = default;

    /// The text of key in the chosen language (the key's English text when it has none in that
    /// language). An empty key gives "none" and false; an unknown key gives false and leaves value
    /// as it was.
    virtual bool TryLocalize(std::string_view key, std::string& value) = 0;
    /// The languages of the table's first key, ordered by language number (a language listed twice
    /// there comes twice). Empty, with an error line, for an empty table.
    virtual std::vector<SystemLanguage> GetAvailableLanguages() = 0;
    /// Switches to another language: the key table is rebuilt for it and the live labels are
    /// translated again.
    virtual void SetSystemLanguage(SystemLanguage language) = 0;
};

} // namespace Qorv::UI

namespace Qorv::ExtensionMethods {

/// The translation of key when the localization service is registered and knows the key;
/// otherwise the key itself, so an untranslated key shows as it is written.
inline std::string Translate(std::string_view key) {
    if (ExtensionsBase::Exists(StaticType::Localization)) {
        if (auto* localization = ExtensionsBase::Instance<UI::ILocalization>(StaticType::Localization)) {
            std::string text;
            if (localization->TryLocalize(key, text)) return text;
        }
    }
    return std::string(key);
}

} // namespace Qorv::ExtensionMethods
