#pragma once

#include "core/text/SystemLanguage.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "ui/localization/TranslatedValue.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Qorv::UI {

/// One key of the localization table with its texts by language.
/// Designer fields: "key", "values".
class LocalizedItem {
public:
    LocalizedItem() = default;
    /// A key read from the localization file: {code: text, ...} (see Merge).
    LocalizedItem(std::string key, const Engine::ValueDict& texts);
    /// A key to be translated: one "TODO: <language>" placeholder per listed language.
    LocalizedItem(std::string key, const std::vector<SystemLanguage>& languages);

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    const std::vector<TranslatedValue>& Values() const { return values; }
    void SetValues(std::vector<TranslatedValue> list);

    /// The text of a language, or nullptr. Of a language listed twice the later text counts.
    const std::string* Find(SystemLanguage language) const;
    /// Every language with its text (the later of two texts of one language).
    std::map<SystemLanguage, std::string> LocalizedValues() const;

    /// Takes the texts of a file entry {code: text, ...}: a language it already has gets the new
    /// text, any other is appended. A code that names no language, or a member that is no text, is
    /// reported and skipped (it would otherwise be read as language 0 and written back under
    /// that language's name).
    void Merge(const Engine::ValueDict& texts);

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, key);
        QORV_FIELD(v, values);
        if (v.IsReading()) indexed = false;
    }

private:
    // Language -> position in values, built at first use.
    const std::map<SystemLanguage, size_t>& Index() const;

    std::string key;
    std::vector<TranslatedValue> values;
    mutable std::map<SystemLanguage, size_t> index;
    mutable bool indexed = false;
};

} // namespace Qorv::UI
