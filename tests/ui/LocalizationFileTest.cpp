/*
 * Covers the way of the translation table to and from a JSON file, and the completeness of the
 * table delivered with the assets. Save and Load go through a file store whose one entry names the
 * file in a temporary data folder, while a table file of the assets is merged when the service is
 * created. That difference in timing matters: a table merged at creation is used for translating,
 * but a later Load changes only the items. The last test walks the designer data for text keys and
 * compares them with the table.
 */
#include "tests/ui/LocalizationFixture.h"

#include "core/files/Files.h"
#include "engine/Files.h"
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace LocalizationTest {
namespace {

using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;
using L = SystemLanguage;

// A service and a file store whose localization entry is "localization.json" in a fresh data folder.
class LocalizationFile : public LocalizationFixture {
protected:
    void SetUp() override {
        // The store must exist with its localization entry before Save or Load, since the service
        // finds the path through it.
        files = Create<Files>("Files");
        FileSettings entry;
        entry.path = "localization.json";
        entry.type = FileType::Localization;
        files->settings = {entry};
    }

    // Gives a marker instead of an empty string, so that a missing file is not mistaken for an
    // empty one.
    std::string FileText() const { return Engine::Files::ReadText("localization.json").value_or("<none>"); }
    void WriteFile(const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // following Load reads it.
        std::ofstream(folder.Path() / "localization.json") << text;
    }

    Engine::TempDataFolder folder;
    Files* files = nullptr;
};

TEST_F(LocalizationFile, ExportWritesKeysInTableOrderWithoutTodoTexts) {
    LocalizedItem todo("iNew", std::vector<L>{L::English, L::French});
    Localization* service = MakeService(
        {Item("iPlay", {{L::English, "Play"}, {L::French, "TODO: French"}, {L::German, "Spielen"}}), todo,
         Item("iQuit", {{L::Spanish, "Salir"}, {L::English, "Quit"}, {L::Portuguese, "needs a TODO review"}})},
        {L::English});
    ASSERT_TRUE(service->Save());
    auto written = Engine::Json::Parse(FileText());
    ASSERT_TRUE(written && written->AsDict());
    const ValueDict expected = {
        {"iPlay", Value(ValueDict{{"EN", Value("Play")}, {"DE", Value("Spielen")}})},
        {"iNew", Value(ValueDict{})},
        {"iQuit", Value(ValueDict{{"ES-EU", Value("Salir")}, {"EN", Value("Quit")}})},
    };
    EXPECT_EQ(*written->AsDict(), expected);
    EXPECT_EQ(todo.Values()[1].Value(), "TODO: French");
}

TEST_F(LocalizationFile, TwoTextsOfOneLanguageOrTwoItemsOfOneKeyAreReported) {
    Localization* service = MakeService({Item("a", {{L::English, "first"}, {L::English, "second"}}),
                                         Item("b", {{L::English, "b1"}}), Item("b", {{L::English, "b2"}})},
                                        {L::English});
    // The two kinds of duplicate follow opposite rules: within an item the later text wins, giving
    // "second", while of two items with one key the first wins, giving "b1". Both are reported as
    // errors.
    const ValueDict table = service->Serialize();
    EXPECT_EQ(table, (ValueDict{{"a", Value(ValueDict{{"EN", Value("second")}})},
                                {"b", Value(ValueDict{{"EN", Value("b1")}})}}));
    EXPECT_TRUE(log.Contains("the key 'a' has two texts in English", LogLevel::Error));
    EXPECT_TRUE(log.Contains("the key 'b' is listed twice", LogLevel::Error));
    // The table translates as it writes: the later text of a language counts.
    EXPECT_EQ(ExtensionMethods::Translate("a"), "second");
}

TEST_F(LocalizationFile, ImportMergesKnownKeysAndAppendsNewOnes) {
    // The entries mix good and bad input. ES-EU and spanish name the same language, so the later
    // text replaces the earlier one; es is no known code, the number 3 is not a text, and iBroken
    // has no object of texts.
    WriteFile(R"({
        "iPlay": {"EN": "Play again", "ES-EU": "Jugar", "spanish": "Jugar de nuevo", "RU": "Играть"},
        "iNew": {"FR": "Nouveau", "es": "nuevo", "DE": 3},
        "iBroken": "not an object"
    })");
    Localization* service = MakeService({Item("iPlay", {{L::English, "Play"}, {L::Russian, "TODO: Russian"}})},
                                        {L::English});
    ASSERT_TRUE(service->Load());
    // One merged item and one appended one. A bad language entry drops only itself, while iBroken,
    // which is not an object, adds no item at all.
    ASSERT_EQ(service->Items().size(), 2u);
    const LocalizedItem& play = service->Items()[0];
    EXPECT_EQ(play.LocalizedValues(), (std::map<L, std::string>{{L::English, "Play again"},
                                                                {L::Russian, "Играть"},
                                                                {L::Spanish, "Jugar de nuevo"}}));
    ASSERT_EQ(play.Values().size(), 3u); // the language name and the code are one language
    const LocalizedItem& added = service->Items()[1];
    EXPECT_EQ(added.Key(), "iNew");
    EXPECT_EQ(added.LocalizedValues(), (std::map<L, std::string>{{L::French, "Nouveau"}}));
    // The map gives the position of a key in Items, so an appended item has to be entered there as
    // well: iNew is at index 1.
    EXPECT_EQ(service->LocalizedItems().at("iNew"), 1u);
    EXPECT_TRUE(log.Contains("Localization key 'iNew': unknown language code 'es'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Localization key 'iNew': the text of 'DE' is long", LogLevel::Error));
    EXPECT_TRUE(log.Contains("the key 'iBroken' holds text", LogLevel::Error));
    // The running game keeps the texts it was built with.
    EXPECT_EQ(ExtensionMethods::Translate("iPlay"), "Play");
}

TEST_F(LocalizationFile, ExportAndImportGoBackAndForth) {
    Localization* first = MakeService({Item("iPlay", {{L::English, "Play"}, {L::ChineseSimplified, "玩"}}),
                                       Item("iArabic", {{L::Arabic, "العب"}, {L::Afrikaans, "Speel"}})},
                                      {L::English});
    ASSERT_TRUE(first->Save());
    // The file uses a short code where the language has one and otherwise its lower-case name, as
    // the Arabic text below shows. Import has to accept both forms for the round trip to work.
    EXPECT_NE(FileText().find("\"ZN\": \"玩\""), std::string::npos);
    EXPECT_NE(FileText().find("\"arabic\": \"العب\""), std::string::npos);
    // Starts from an empty table, so whatever it holds after loading must have come from the file.
    Localization* second = MakeService({}, {L::English});
    ASSERT_TRUE(second->Load());
    EXPECT_EQ(second->Serialize(), first->Serialize());
}

TEST_F(LocalizationFile, WithoutAFileStoreNothingIsWrittenOrRead) {
    // Takes the store away before the service is made. The pointer in files dangles from here on
    // and must not be used again in this test.
    world.DestroyImmediate(files->Owner());
    Localization* service = MakeService({Item("iPlay", {{L::English, "Play"}})}, {L::English});
    EXPECT_FALSE(service->Save());
    EXPECT_FALSE(service->Load());
    EXPECT_TRUE(log.Contains("no file store, the table is not saved", LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "localization.json"));
}

TEST_F(LocalizationFile, ATableFileOfTheAssetsIsMergedAtCreation) {
    // The item has only an English text while the current language is German, so "Gratis" can come
    // only from the merged file.
    Localization* service = MakeService({Item("label_free", {{L::English, "Designer text"}})},
                                        {L::English, L::German}, L::German, "tessarks/localization.json");
    EXPECT_EQ(ExtensionMethods::Translate("label_free"), "Gratis");
    EXPECT_EQ(service->Items().front().Key(), "label_free"); // the designer's item, merged
    // A missing table leaves an error line, but the service is still created.
    MakeService({}, {L::English}, L::English, "tessarks/missing.json");
    EXPECT_TRUE(log.Contains("tessarks/missing.json", LogLevel::Error));
}

// Text fields of the shipped designer data that name translation keys (numbers are shown as they are).
std::set<std::string> DesignerKeys() {
    static const std::set<std::string> textFields = {"name", "description", "title", "info", "label",
                                                     "text", "textRight", "amountText"};
    std::set<std::string> keys;
    // The field name is handed down through lists, so in "info": ["a", "b"] both texts count as
    // info. Inside an object the inner key takes over, and the empty name at the top matches no
    // text field.
    std::function<void(const Value&, const std::string&)> walk = [&](const Value& value, const std::string& field) {
        if (const ValueDict* dict = value.AsDict()) {
            for (const auto& [key, inner] : *dict) walk(inner, key);
        } else if (const Engine::ValueList* list = value.AsList()) {
            for (const Value& inner : *list) walk(inner, field);
        } else if (const std::string* text = value.AsText()) {
            // Only texts made entirely of digits count as numbers, such as "250". The unsigned
            // char parameter is needed because std::isdigit is undefined for negative values other
            // than EOF.
            const bool number = !text->empty() && std::all_of(text->begin(), text->end(), [](unsigned char c) {
                return std::isdigit(c) != 0;
            });
            if (textFields.count(field) && !text->empty() && !number) keys.insert(*text);
        }
    };
    const auto folder = std::filesystem::path(Qorv::Testing::SourceDir()) / "assets" / "tessarks";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // The table itself is left out, because it is what the collected keys are compared with.
        if (file.path().extension() != ".json" || file.path().filename() == "localization.json") continue;
        // The folder is listed by its source path but loaded relative to the asset root, so both
        // have to mean the same directory.
        auto document = Engine::Assets::LoadJson("tessarks/" + file.path().filename().string());
        if (document) walk(Value(*document), {});
    }
    return keys;
}

TEST_F(LocalizationFile, TheShippedTableCoversTheDesignerDataInEnglishAndGerman) {
    auto table = Engine::Assets::LoadJson("tessarks/localization.json");
    ASSERT_TRUE(table);
    for (const auto& [key, value] : *table) {
        // Adds the key to each failure message inside the loop, where the checks themselves would
        // not say which entry is wrong.
        SCOPED_TRACE(key);
        const ValueDict* texts = value.AsDict();
        ASSERT_TRUE(texts);
        ASSERT_TRUE(texts->Find("EN") && texts->Find("DE"));
        for (const auto& [code, text] : *texts) {
            // The code has to map to a real language: a result of zero counts as a failure.
            EXPECT_NE(ExtensionsBase::ToLanguage(code), static_cast<L>(0)) << code;
            ASSERT_TRUE(text.AsText());
            EXPECT_EQ(text.AsText()->find("TODO"), std::string::npos);
        }
    }
    // The comparison goes one way: a key used by the data but missing from the table fails, while
    // surplus keys in the table are accepted.
    for (const std::string& key : DesignerKeys()) EXPECT_TRUE(table->Contains(key)) << key;
    // Comes last so that it also covers errors logged while the designer files were being loaded.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
} // namespace LocalizationTest
