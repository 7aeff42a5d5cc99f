#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "core/text/SystemLanguage.h"
#include "engine/Fields.h"
#include "engine/Value.h"
#include "core/contracts/ILocalization.h"
#include "ui/localization/LocalizedItem.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Qorv::UI {

/// The localization service (StaticType::Localization): a table of keys with their texts by
/// language, the language of the player, and the translation of the live labels.
///
/// When it is created it takes the device's language (the editor language inside the editor),
/// merges the localization file named by tableFile into its designer table, builds the key table
/// for the language (each key falls back to its English text on its own; a key without one is left
/// out and shows as itself) and translates the labels. When it starts it subscribes to the UI
/// service, whose Message::TranslateAll (sent for every UI part loaded) translates them again.
///
/// Labels it translates: every Text marked with a LocalizationKey, active or not, and the labels of
/// every Localizator and LocalizatorRichText, anywhere in the world. Unmarked labels keep their text.
///
/// Designer fields: "language", "editorLanguage", "items", "displayLanguages",
/// "availableLanguages", "tableFile".
class Localization : public StaticBehaviour, public ILocalization {
public:
    /// The language in use (set when the service is created and by SetSystemLanguage).
    SystemLanguage language = SystemLanguage::Russian;
    /// The language used inside the editor.
    SystemLanguage editorLanguage = SystemLanguage::Russian;
    /// The table, in order.
    std::vector<LocalizedItem> items;
    /// Languages the options list for the player.
    std::vector<SystemLanguage> displayLanguages;
    /// Languages the game offers; any other language shows the English texts.
    std::vector<SystemLanguage> availableLanguages;
    /// Asset path of a localization file ({key: {code: text}}) merged into the table at creation;
    /// empty: the designer table alone.
    std::string tableFile;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, language);
        QORV_FIELD(v, editorLanguage);
        QORV_FIELD(v, items);
        QORV_FIELD(v, displayLanguages);
        QORV_FIELD(v, availableLanguages);
        QORV_FIELD(v, tableFile);
        if (v.IsReading()) itemsIndexed = false;
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Localization; }
    /// TranslateAll on Message::TranslateAll.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    bool TryLocalize(std::string_view key, std::string& value) override;
    std::vector<SystemLanguage> GetAvailableLanguages() override;
    /// Stores the language, rebuilds the key table for it and translates every live label again.
    void SetSystemLanguage(SystemLanguage value) override;

    /// Translates the labels (see the class).
    void TranslateAll();

    /// Writes the table to the file store's entry of FileType::Localization; false (logged) without
    /// a registered file store or when the write fails.
    bool Save();
    /// Merges the file store's entry of FileType::Localization into the table; false (logged)
    /// without a file store or a file. The key table is not rebuilt: the running game keeps the
    /// texts it was built with until the language is set again.
    bool Load();

    /// The table as the localization file holds it: key -> {code -> text} in table order, without
    /// texts that contain "TODO". A key or a language listed twice is reported; the first item of a
    /// key is written, and of one item's two texts of a language the later one.
    Engine::ValueDict Serialize() const;
    /// Merges a localization file into the table: a known key merges its texts into its item, a new
    /// one is appended. A member that is not an object of texts is reported and skipped.
    void Deserealize(const Engine::ValueDict& dictionary);

    const std::vector<SystemLanguage>& AvailableLanguages() const { return availableLanguages; }
    const std::vector<SystemLanguage>& DisplayLanguages() const { return displayLanguages; }
    const std::vector<LocalizedItem>& Items() const { return items; }
    /// Each key with the position of its item in Items() (of two items of one key, the later).
    const std::map<std::string, size_t, std::less<>>& LocalizedItems();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnStarted() override;

private:
    // Rebuilds the key table for a language.
    void Init(SystemLanguage chosen);

    std::map<std::string, size_t, std::less<>> localizedItems;
    bool itemsIndexed = false;
    // Key -> text in the language in use.
    std::map<std::string, std::string, std::less<>> localizedKeys;
};

} // namespace Qorv::UI
