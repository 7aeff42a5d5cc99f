/*
 * Checks how typed values are read out of in-memory dictionaries, how dictionaries become JSON
 * text and come back, and how objects are stored as JSON files through a JsonParcer. A refused
 * read shows itself as a default value plus a log line, so the tests compare the result and the
 * captured log together. The JsonHelper tests need no world, while the PerObjectFiles tests first
 * set up a temporary data folder, a world and a parcer, and then go through SaveData and GetData.
 * The write fault and the read limit are set on Engine::Files and not on a fixture object, so a
 * changed one has to be put back.
 */
#include "core/registry/ExtensionsBase.h"
#include "core/files/FileType.h"
#include "core/files/JsonConversion.h"
#include "core/files/JsonParcer.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/Value.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;
using Engine::ValueKind;
using Engine::ValueList;

namespace {

// One key per value kind, the way a dictionary built in memory can hold them.
ValueDict EveryKind() {
    // Form<T>::key and the tests below look these entries up by name, so a renamed key has to
    // change there too. The plain values differ from their type's default, so a failed read cannot
    // pass for a good one, and 3 and 5 differ so that the int and the long cannot be mixed up.
    return ValueDict{{"bool", Value(true)},
                     {"int", Value(int32_t{3})},
                     {"long", Value(int64_t{5})},
                     {"float", Value(1.5f)},
                     {"double", Value(2.5)},
                     {"text", Value("x")},
                     {"dict", Value(ValueDict{{"k", Value(int64_t{1})}})},
                     {"list", Value(ValueList{Value(int64_t{1})})},
                     {"null", Value()}};
}

// The one key each form takes, its value, and the type's name in the log line.
template <class T>
struct Form;
// The primary template has no body, so a type added to Forms without a specialization stops the
// build.
template <>
struct Form<bool> {
    static constexpr const char* key = "bool";
    static constexpr const char* name = "bool";
    static bool Expected() { return true; }
};
template <>
struct Form<int32_t> {
    static constexpr const char* key = "int";
    static constexpr const char* name = "int";
    static int32_t Expected() { return 3; }
};
// The names follow the log lines and not C++: int32_t is "int" and int64_t is "long", whatever
// long means on the platform.
template <>
struct Form<int64_t> {
    static constexpr const char* key = "long";
    static constexpr const char* name = "long";
    static int64_t Expected() { return 5; }
};
template <>
struct Form<float> {
    static constexpr const char* key = "float";
    static constexpr const char* name = "float";
    static float Expected() { return 1.5f; }
};
template <>
struct Form<double> {
    static constexpr const char* key = "double";
    static constexpr const char* name = "double";
    static double Expected() { return 2.5; }
};
// A std::string is called "text" in the log line, so key and name agree here as well.
template <>
struct Form<std::string> {
    static constexpr const char* key = "text";
    static constexpr const char* name = "text";
    static std::string Expected() { return "x"; }
};

// Empty on purpose of typed tests: gtest needs a class template to hang them on, and what differs
// between the types sits in Form<T>.
template <class T>
class ExtractForm : public ::testing::Test {};
using Forms = ::testing::Types<bool, int32_t, int64_t, float, double, std::string>;
// Runs the test below once for each type in Forms; 6 types against the 9 keys of EveryKind make 54
// reads.
TYPED_TEST_SUITE(ExtractForm, Forms);

// Every form takes its own kind and refuses every other one with the fixed line: a whole number
// is never read as an int, nor a fraction as a whole number. JSON has one kind of number, so the
// fraction forms also take a whole number (a price written as 150 costs 150, not 0).
TYPED_TEST(ExtractForm, TakesItsOwnKindAndFractionsTakeWholeNumbers) {
    using T = TypeParam;
    // The loop below runs over the same dictionary it reads from, so each key exists and a missing
    // key plays no part here.
    const ValueDict dict = EveryKind();
    for (const auto& [key, value] : dict) {
        SCOPED_TRACE(key);
        // Created anew for each key, so the entry counts below belong to a single read.
        LogCapture log;
        const T result = ExtensionsBase::Extract<T>(dict, key);
        // True for float and double asking for "int" or "long": a double read of "long" gives 5.0
        // and logs nothing.
        const bool wholeAsFraction = std::is_floating_point_v<T> && (key == "int" || key == "long");
        if (key == Form<T>::key) {
            EXPECT_EQ(result, Form<T>::Expected());
            EXPECT_TRUE(log.Entries().empty());
        } else if (wholeAsFraction) {
            // wholeAsFraction is a run-time value, so this block would be compiled for std::string
            // too, where T(3) does not compile; if constexpr drops it there.
            if constexpr (std::is_floating_point_v<T>) {
                EXPECT_EQ(result, key == "int" ? T(3) : T(5));
            }
            EXPECT_TRUE(log.Entries().empty());
        } else if (key == "null" && std::is_same_v<T, std::string>) {
            // A null text is the empty text, not a wrong kind.
            EXPECT_EQ(result, T{});
            EXPECT_TRUE(log.Entries().empty());
        } else {
            // Reading "long" as int32_t ends here: the result is 0 and the line is "Can't convert
            // 'long' to format 'int', it 'long'".
            EXPECT_EQ(result, T{});
            // An ASSERT, because the next lines index the first entry; with an empty log they
            // would read past the end.
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Entries()[0].text, "Can't convert '" + key + "' to format '" + Form<T>::name + "', it '" +
                                                 Engine::ToString(value.Kind()) + "'");
        }
    }
}

// A null dictionary is an Error and an absent key a Warning, but both give the type's default: 0,
// the empty text or FileType::None. One capture spans the three reads, so the entry index follows
// the order of the calls.
TEST(Extract, MissingDictionaryOrKeyLogsAndGivesTheDefault) {
    LogCapture log;
    EXPECT_EQ(ExtensionsBase::Extract<int64_t>(nullptr, "a"), 0);
    EXPECT_EQ(ExtensionsBase::Extract<std::string>(ValueDict{}, "b"), "");
    EXPECT_EQ(ExtensionsBase::Extract<FileType>(ValueDict{}, "c"), FileType::None);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text, "Dictionary is null! 'a'");
    EXPECT_EQ(log.Entries()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[1].text, "Key was not found 'b'");
    EXPECT_EQ(log.Entries()[2].text, "Key was not found 'c'");
}

// Each row reads one key of the dictionary; "profile" finds FileType::Profile although the case
// differs, and both failures give None with an Error line.
TEST(Extract, EnumsAreReadFromNamesIgnoringCase) {
    const ValueDict dict{{"exact", Value("Localization")},
                         {"lower", Value("profile")},
                         {"number", Value(int64_t{2})},
                         {"unknown", Value("Savegame")}};
    struct Case {
        const char* key;
        FileType expected;
        const char* logLine; // empty: no line
    };
    const Case cases[] = {
        {"exact", FileType::Localization, ""},
        {"lower", FileType::Profile, ""},
        // The number of a value is no name: enum fields written as numbers are read as long.
        {"number", FileType::None, "Can't convert 'number' to format 'FileType', it 'long'"},
        {"unknown", FileType::None, "Can't convert 'unknown' to format 'FileType', no value named 'Savegame'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture log;
        EXPECT_EQ(ExtensionsBase::Extract<FileType>(dict, c.key), c.expected);
        // As a const char* the field would be compared by address, so it is turned into a string
        // to test its content.
        if (std::string(c.logLine).empty()) {
            EXPECT_TRUE(log.Entries().empty());
        } else {
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Entries()[0].text, c.logLine);
        }
    }
}

// The pointer forms are compared by address: they hand out the dictionary's own nested object, so
// the result must not outlive dict. The ValueList form is compared by content, being a separate
// list.
TEST(Extract, NestedFormsPointIntoTheDictionaryOrCopy) {
    const ValueDict dict = EveryKind();
    LogCapture log;
    const ValueDict* nested = ExtensionsBase::Extract<const ValueDict*>(dict, "dict");
    EXPECT_EQ(nested, dict.Find("dict")->AsDict());
    EXPECT_EQ(ExtensionsBase::Extract<const ValueList*>(dict, "list"), dict.Find("list")->AsList());
    EXPECT_EQ(ExtensionsBase::Extract<ValueList>(dict, "list"), *dict.Find("list")->AsList());
    // A null is an absent object, not a wrong kind.
    EXPECT_EQ(ExtensionsBase::Extract<const ValueDict*>(dict, "null"), nullptr);
    // The by-value form cannot be null, so an absent list becomes an empty one.
    EXPECT_TRUE(ExtensionsBase::Extract<ValueList>(dict, "null").empty());
    // The five reads above share this log and leave it empty; the mismatch below adds the first
    // line.
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(ExtensionsBase::Extract<const ValueList*>(dict, "dict"), nullptr);
    EXPECT_TRUE(log.Contains("Can't convert 'dict' to format 'list', it 'dict'", LogLevel::Error));
}

TEST(JsonHelper, FromJsonKeepsOrderAndNumberKinds) {
    // The raw string keeps the JSON quotes readable. The list mixes the scalar kinds, and "c" has
    // a fraction part of zero.
    auto dict = JsonHelper::FromJSON(R"({"a": [1, 2.5, "t", true, null], "b": {}, "c": 250.0})");
    ASSERT_TRUE(dict);
    ASSERT_EQ(dict->Size(), 3u);
    // Items are checked by position, since a lookup by key would pass in whatever order they were
    // kept.
    EXPECT_EQ(dict->Items()[0].first, "a");
    EXPECT_EQ(dict->Items()[1].first, "b");
    const ValueList* a = dict->Find("a")->AsList();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 5u);
    // Whole numbers come back as int64_t, so code reading parsed JSON asks for the long form and
    // not for the int one.
    EXPECT_EQ((*a)[0], Value(int64_t{1}));
    EXPECT_EQ((*a)[1], Value(2.5));
    EXPECT_EQ((*a)[2], Value("t"));
    EXPECT_EQ((*a)[3], Value(true));
    EXPECT_TRUE((*a)[4].IsNull());
    ASSERT_TRUE(dict->Find("b")->AsDict());
    EXPECT_TRUE(dict->Find("b")->AsDict()->Empty());
    // A whole-valued fraction stays a double.
    EXPECT_EQ(dict->Find("c")->Kind(), ValueKind::Double);
}

TEST(JsonHelper, FromJsonRefusesAnythingButAnObject) {
    // Three valid JSON texts whose top level is no object, one object cut off after its key, and
    // an empty text. Each has to give an empty result and exactly one Error.
    for (const char* text : {"[1, 2]", "42", "\"text\"", "{\"a\": ", ""}) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(JsonHelper::FromJSON(text));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

TEST(JsonHelper, ToJsonIsIndentedAndReadsBack) {
    // 250 and 250.0 are the same number in two kinds; the ".0" in the text is what lets the reader
    // make a double of the second.
    const ValueDict dict{{"gold", Value(int64_t{250})}, {"rate", Value(250.0)}, {"inner", Value(ValueDict{{"k", Value("v")}})}};
    const std::string text = JsonHelper::ToJSON(dict);
    // Pins the layout: a line break, four spaces of indent, and the comma directly after the
    // value.
    EXPECT_NE(text.find("\n    \"gold\": 250,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("250.0"), std::string::npos) << text;
    auto back = JsonHelper::FromJSON(text);
    ASSERT_TRUE(back);
    // Compares the whole dictionary, nested one included, after the trip through text.
    EXPECT_EQ(*back, dict);
}

// JSON has no notation for infinity, so a single such value makes the whole result empty instead
// of leaving a partial text.
TEST(JsonHelper, ToJsonOfANonFiniteNumberIsEmptyAndLogged) {
    LogCapture log;
    EXPECT_EQ(JsonHelper::ToJSON(ValueDict{{"x", Value(std::numeric_limits<double>::infinity())}}), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(JsonHelper, GetByKeysWalksAndReportsThePath) {
    const ValueDict dict{{"a", Value(ValueDict{{"1", Value(ValueDict{{"Profile", Value(ValueDict{})}})},
                                               {"leaf", Value(int64_t{7})}})}};
    // Both pointers lead into dict itself, as GetByKeys is expected to return the nested object
    // and not a copy.
    const ValueDict* a = dict.Find("a")->AsDict();
    const ValueDict* one = a->Find("1")->AsDict();
    struct Case {
        std::vector<std::string> keys;
        const ValueDict* expected;
        const char* logLine;
    };
    // On failure the deepest dictionary reached is returned, not null, so a caller learns of the
    // failure from the log. With a, x, y the walk enters "a", misses "x" and stops: the result is
    // a, and "y" does not appear in the path. An empty key list gives the dictionary it started
    // from.
    const Case cases[] = {
        {{}, &dict, ""},
        {{"a", "1", "Profile"}, one->Find("Profile")->AsDict(), ""},
        {{"a", "x", "y"}, a, "Key not found: 'a -> x -> '"},
        {{"a", "leaf"}, a, "Key is not a dictionary: 'a -> leaf -> '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        LogCapture log;
        EXPECT_EQ(JsonHelper::GetByKeys(dict, c.keys), c.expected);
        if (std::string(c.logLine).empty()) {
            EXPECT_TRUE(log.Entries().empty());
        } else {
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Entries()[0].text, c.logLine);
        }
    }
    // Keys of any kind are turned into text; enums by name.
    EXPECT_EQ(JsonHelper::GetByKeys(dict, "a", 1, FileType::Profile), one->Find("Profile")->AsDict());
}

TEST(JsonHelper, GetStringIsOneLine) {
    const ValueDict dict{{"a", Value(int64_t{1})}, {"b", Value(ValueDict{{"x", Value(2.5)}})}, {"c", Value("t")}};
    // An entry is written as key, ": ", value and "; ". The inner dictionary gives "x: 2.5; " and
    // its own entry then adds another "; ", hence the doubled separator.
    EXPECT_EQ(JsonHelper::GetString(dict), "a: 1; b: x: 2.5; ; c: t; ");
}

// A small object of the action editions, written through its declared fields.
struct Loadout {
    std::string name;
    // Defaults other than zero let a test tell an object with its defaults from one filled with
    // zeros.
    int32_t level = 1;
    double rate = 0.5;

    // This list decides what is stored: a member left out here would come back from GetData with
    // its default.
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, level);
        QORV_FIELD(v, rate);
    }
};

// gtest builds a new fixture for each test, so files and registrations made through it start
// afresh.
class PerObjectFiles : public ::testing::Test {
protected:
    void SetUp() override { parcer = world.CreateObject("Parcer")->AddComponent<JsonParcer>(); }
    // TearDown also runs after a failed ASSERT, so a write fault set by one test cannot break the
    // next.
    void TearDown() override { Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None); }
    // Log lines show the path with the data folder in front, while the Engine::Files calls here
    // take the relative one.
    std::string Full(const std::string& relative) const { return folder.Path().string() + "/" + relative; }

    // Declared before the world, so it is destroyed after it and the folder outlasts the
    // components.
    Engine::TempDataFolder folder;
    Engine::World world;
    JsonParcer* parcer = nullptr;
};

TEST_F(PerObjectFiles, RegistersUnder48AndSurvivesSceneLoads) {
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::JsonParcer), static_cast<IStatic*>(parcer));
    EXPECT_EQ(parcer->Description(), "[JsonParcer] Parcer");
    EXPECT_TRUE(parcer->Owner()->SurvivesSceneLoad());
    // A raw pointer cannot tell whether its object still lives; the handle can, and is tested
    // after the scene is cleared.
    Engine::Ref<JsonParcer> handle(parcer);
    world.ClearScene();
    // A frame is stepped before the check, so that a removal put off until then would show too.
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(handle);
    // An earlier service going leaves the entry of the one that replaced it.
    auto* later = world.CreateObject("Later")->AddComponent<JsonParcer>();
    // parcer dangles from here on, and neither the rest of the test nor TearDown uses it.
    world.DestroyImmediate(parcer->Owner());
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::JsonParcer), static_cast<IStatic*>(later));
    world.DestroyImmediate(later->Owner());
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::JsonParcer), nullptr);
}

TEST_F(PerObjectFiles, FileOfAKindAndPathAndItsRoundTrip) {
    struct Case {
        AssetBundleType type;
        const char* path;
        const char* relative;
    };
    // The file is assetbundles/, the type's name, /json/, the same name in lower case, the path
    // and ".json". For SkinsUnits and "red/Tank" that is
    // assetbundles/SkinsUnits/json/skinsunits/red/Tank.json; None is treated as a name like the
    // others.
    const Case cases[] = {
        {AssetBundleType::Units, "Tank", "assetbundles/Units/json/units/Tank.json"},
        {AssetBundleType::SkinsUnits, "red/Tank", "assetbundles/SkinsUnits/json/skinsunits/red/Tank.json"},
        {AssetBundleType::None, "x", "assetbundles/None/json/none/x.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        LogCapture log;
        ASSERT_TRUE(parcer->SaveData(Loadout{"heavy", 7, 2.5}, c.type, c.path));
        EXPECT_TRUE(Engine::Files::Exists(c.relative));
        ASSERT_EQ(log.Entries().size(), 2u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
        // rfind with position 0 can match only at the start, so this is a starts-with test that
        // ignores the rest of the text.
        EXPECT_EQ(log.Entries()[0].text.rfind("JSON: {", 0), 0u);
        // With debug left on, the path line has Error level even for a save that succeeds, so
        // tests that count errors turn debug off first.
        EXPECT_EQ(log.Entries()[1].level, LogLevel::Error);
        EXPECT_EQ(log.Entries()[1].text,
                  std::string("Try to save to file '") + c.path + "': '" + Full(c.relative) + "'");

        // Drops the two lines of the save, so that indexes 0 and 1 below belong to the load.
        log.Clear();
        std::unique_ptr<Loadout> back = parcer->GetData<Loadout>(c.type, c.path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->name, "heavy");
        EXPECT_EQ(back->level, 7);
        EXPECT_EQ(back->rate, 2.5);
        ASSERT_EQ(log.Entries().size(), 2u);
        EXPECT_EQ(log.Entries()[0].text,
                  std::string("Try to load from file '") + c.path + "': '" + Full(c.relative) + "'");
        EXPECT_EQ(log.Entries()[1].text.rfind("Try to parse json: {", 0), 0u);
    }
}

// An absent file is no reason for a null result: the caller gets a usable object and one Error
// naming the full path.
TEST_F(PerObjectFiles, MissingFileGivesAnObjectWithItsDefaults) {
    parcer->debug = false;
    LogCapture log;
    std::unique_ptr<Loadout> loaded = parcer->GetData<Loadout>(AssetBundleType::Weapons, "Rifle");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 1);
    EXPECT_EQ(loaded->rate, 0.5);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text,
              "Try to load from file '" + Full("assetbundles/Weapons/json/weapons/Rifle.json") + "' - DOES NOT EXIST!");
}

TEST_F(PerObjectFiles, ObjectPathsThatLeaveTheirFolderAreRefused) {
    parcer->debug = false;
    // "a/../../b" enters a, leaves it and climbs once more, which would end in json/b, beside
    // units. The others climb at once, start at the root, or name nothing.
    for (const char* path : {"../Weapons/Rifle", "a/../../b", "/tmp/evil", ""}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(parcer->SaveData(Loadout{}, AssetBundleType::Units, path));
        // A refused path gives null, unlike a missing file, which gives defaults.
        EXPECT_EQ(parcer->GetData<Loadout>(AssetBundleType::Units, path), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    }
    // The parent folder is listed as well, because that is where "a/../../b" would have landed.
    EXPECT_TRUE(Engine::Files::List("assetbundles/Units/json/units").empty());
    EXPECT_TRUE(Engine::Files::List("assetbundles/Units/json").empty());
}

TEST_F(PerObjectFiles, SavingReplacesTheFileAtomically) {
    parcer->debug = false;
    ASSERT_TRUE(parcer->SaveData(Loadout{"first", 1, 1.0}, AssetBundleType::Units, "Tank"));
    // Fails the step that puts the new text in place of the old, so the save reports false and
    // "first" must still be readable in full.
    Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::Rename);
    EXPECT_FALSE(parcer->SaveData(Loadout{"second", 2, 2.0}, AssetBundleType::Units, "Tank"));
    Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None);
    EXPECT_EQ(parcer->GetData<Loadout>(AssetBundleType::Units, "Tank")->name, "first");
    ASSERT_TRUE(parcer->SaveData(Loadout{"third", 3, 3.0}, AssetBundleType::Units, "Tank"));
    EXPECT_EQ(parcer->GetData<Loadout>(AssetBundleType::Units, "Tank")->name, "third");
}

// A file that is malformed or cannot be read gives defaults and is kept aside, so that saving
// the defaults does not replace it.
TEST_F(PerObjectFiles, UnusableFileIsKeptAsideAndGivesDefaults) {
    parcer->debug = false;
    const std::string relative = "assetbundles/Units/json/units/Tank.json";
    struct Case {
        const char* name;
        std::string text;
        uint64_t readLimit;
        const char* line;
    };
    // The second text is valid JSON of 42 characters, so its failure comes from the read limit of
    // 8 and not from its content.
    const Case cases[] = {
        {"malformed", "{\"name\": ", Engine::Files::DefaultReadLimit, "is not a JSON object"},
        {"unreadable", R"({"name": "heavy", "level": 7, "rate": 2.5})", 8, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(relative, c.text));
        Engine::Files::SetReadLimit(c.readLimit);
        LogCapture log;
        std::unique_ptr<Loadout> loaded = parcer->GetData<Loadout>(AssetBundleType::Units, "Tank");
        // Restored before the first ASSERT, which could leave the test early; TearDown resets the
        // write fault but not this limit. ReadText below needs the normal limit too.
        Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->name, "");
        EXPECT_TRUE(log.Contains("File '" + Full(relative) + "' " + c.line, LogLevel::Error));
        EXPECT_FALSE(Engine::Files::Exists(relative));
        // Saves the defaults to the name just vacated; the copy moved aside must keep its text.
        ASSERT_TRUE(parcer->SaveData(*loaded, AssetBundleType::Units, "Tank"));
        EXPECT_EQ(Engine::Files::ReadText(relative + ".corrupt-1"), c.text);
        // Frees the suffix, since the next case expects "-1" again.
        ASSERT_TRUE(Engine::Files::Remove(relative + ".corrupt-1"));
    }
}

// One that cannot even be moved aside (its name leaves no room for the suffix) is never saved
// over in this run.
TEST_F(PerObjectFiles, AnUnusableFileThatCannotBeMovedIsNeverSavedOver) {
    parcer->debug = false;
    // 245 characters plus ".json" fit the usual limit of 255 for a file name; ".corrupt-1" adds 10
    // and makes 260, so the move fails.
    const std::string object(245, 't'); // the file's name: 250 characters with ".json"
    const std::string relative = "assetbundles/Units/json/units/" + object + ".json";
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(relative, "{\"name\": "));
    LogCapture log;
    ASSERT_TRUE(parcer->GetData<Loadout>(AssetBundleType::Units, object));
    EXPECT_TRUE(log.Contains("cannot be moved aside; it is not written in this run", LogLevel::Error));
    // The load above still gave defaults, but the object's path is now barred from saving, and the
    // bytes on disk stay as they were.
    EXPECT_FALSE(parcer->SaveData(Loadout{}, AssetBundleType::Units, object));
    EXPECT_EQ(Engine::Files::ReadText(relative), "{\"name\": ");
}

} // namespace
