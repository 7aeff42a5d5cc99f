/*
 * Keeps one key's texts as a list in insertion order, beside a map from language to list position
 * that lookups and merges share. The map is built on first need and only marked stale when the
 * list is replaced or read from designer fields. Lookups go through the map, so a language listed
 * twice counts once, while the list itself keeps both entries. Merging updates list and map
 * together, which spares a rebuild.
 */
#include "ui/localization/LocalizedItem.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace Qorv::UI {

namespace {

// True when the code really names language 0 rather than being unreadable (ToLanguage gives 0
// for both).
bool NamesLanguageZero(std::string_view code) {
    const std::string name = ToString(static_cast<SystemLanguage>(0));
    // The four-iterator form compares lengths too, so a mere prefix does not match.
    return std::equal(code.begin(), code.end(), name.begin(), name.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

LocalizedItem::LocalizedItem(std::string key, const Engine::ValueDict& texts) : key(std::move(key)) {
    Merge(texts);
}

LocalizedItem::LocalizedItem(std::string key, const std::vector<SystemLanguage>& languages)
    : key(std::move(key)) {
    for (SystemLanguage language : languages) values.emplace_back(language);
}

void LocalizedItem::SetValues(std::vector<TranslatedValue> list) {
    values = std::move(list);
    indexed = false;
}

const std::map<SystemLanguage, size_t>& LocalizedItem::Index() const {
    if (!indexed) {
        index.clear();
        // Later duplicates win: with English at positions 0 and 2, the map ends up with English at
        // 2.
        for (size_t i = 0; i < values.size(); ++i) index.insert_or_assign(values[i].Language(), i);
        indexed = true;
    }
    return index;
}

const std::string* LocalizedItem::Find(SystemLanguage language) const {
    const auto& positions = Index();
    auto it = positions.find(language);
    // The pointer leads into values, so SetValues, or a Merge that appends, can leave it dangling.
    return it == positions.end() ? nullptr : &values[it->second].Value();
}

std::map<SystemLanguage, std::string> LocalizedItem::LocalizedValues() const {
    std::map<SystemLanguage, std::string> out;
    for (const auto& [language, position] : Index()) out.emplace(language, values[position].Value());
    return out;
}

void LocalizedItem::Merge(const Engine::ValueDict& texts) {
    // The loop uses index directly, so it has to be current before the first find.
    Index();
    for (const auto& [code, value] : texts) {
        const SystemLanguage language = ExtensionsBase::ToLanguage(code);
        if (language == static_cast<SystemLanguage>(0) && !NamesLanguageZero(code)) {
            Engine::Log::Error(ExtensionMethods::Format(
                "Localization key '{0}': unknown language code '{1}', its text is skipped", key, code));
            continue;
        }
        const std::string* text = value.AsText();
        if (!text) {
            Engine::Log::Error(ExtensionMethods::Format(
                "Localization key '{0}': the text of '{1}' is {2}, not a text; skipped", key, code,
                ToString(value.Kind())));
            continue;
        }
        auto it = index.find(language);
        if (it != index.end()) {
            values[it->second] = TranslatedValue(language, *text);
        } else {
            // Appending shifts no position, and indexing it at once lets a second code for the
            // same language replace this text.
            values.emplace_back(language, *text);
            index.emplace(language, values.size() - 1);
        }
    }
}

} // namespace Qorv::UI
