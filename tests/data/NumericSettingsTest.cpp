/*
 * Checks the numeric settings from the bottom up: the Clamper with its min, current and max, then
 * the Setting that holds one through a shared pointer, then the Settings set that looks them up by
 * name. Many tests walk a table of cases under SCOPED_TRACE, so a failure names its case. Because
 * Clampers are shared, several tests compare pointers as well as numbers, which tells a change in
 * place from a replaced object. Random draws and log lines go through process-wide hooks, so the
 * objects that take them over are locals created before the calls they observe.
 */
#include "core/files/JsonConversion.h"
#include "data/settings/Clamper.h"
#include "data/settings/ParameterValue.h"
#include "data/settings/Setting.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"
#include "engine/IRandomSource.h"
#include "engine/Json.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

// Compares with gtest's float tolerance and leaves relax out, so a test that cares about relax
// must check it separately.
void ExpectClamper(const Clamper& c, float min, float current, float max) {
    EXPECT_FLOAT_EQ(c.min, min);
    EXPECT_FLOAT_EQ(c.current, current);
    EXPECT_FLOAT_EQ(c.max, max);
}

// Answers every float draw with a fixed share of the range, so random operations are exact.
class ShareOfRange : public Engine::IRandomSource {
public:
    // Installs itself as the global source and keeps the one it replaces, which the destructor
    // puts back. Several of these must therefore end in the reverse order of their creation, as
    // nested locals do.
    explicit ShareOfRange(float share) : share(share), previous(Engine::Random::SetSource(this)) {}
    ~ShareOfRange() override { Engine::Random::SetSource(previous); }
    // Whole-number draws ignore the share and give the lower bound.
    int Range(int min, int) override { return min; }
    // With share 0.5, a draw from 2 to 6 gives 2 + 4 x 0.5 = 4; share 1 gives the upper bound
    // itself.
    float Range(float min, float max) override { return min + (max - min) * share; }

private:
    float share;
    Engine::IRandomSource* previous;
};

// Returns a copy, as the parsed value ends with this call. Bad text is a non-fatal failure: the
// test goes on with an empty dictionary, so later failures may only be the result of this one.
ValueDict ParsedDict(std::string_view text) {
    std::string error;
    auto parsed = Engine::Json::Parse(text, &error);
    EXPECT_TRUE(parsed && parsed->IsDict()) << text << ": " << error;
    return parsed && parsed->IsDict() ? *parsed->AsDict() : ValueDict();
}

} // namespace

// ---- Clamper ----

TEST(Clamper, Constructors) {
    // The default is 0, 1, 1 and not all zeros; Zero() exists for that. A single number becomes
    // both current and max, and two numbers, or a vec2, are current and max with min 0.
    ExpectClamper(Clamper(), 0, 1, 1);
    ExpectClamper(Clamper(4.0f), 0, 4, 4);
    ExpectClamper(Clamper(3.0f, 8.0f), 0, 3, 8);
    ExpectClamper(Clamper(1.0f, 3.0f, 8.0f), 1, 3, 8);
    ExpectClamper(Clamper(glm::vec2(2.0f, 6.0f)), 0, 2, 6);
    ExpectClamper(Clamper::Zero(), 0, 0, 0);
    // The conversion to vec2 drops min and mirrors the vec2 constructor: x is current, y is max.
    const glm::vec2 v(Clamper(1.0f, 3.0f, 8.0f));
    EXPECT_EQ(v, glm::vec2(3.0f, 8.0f));
    EXPECT_EQ(static_cast<float>(Clamper(1.0f, 3.0f, 8.0f)), 3.0f);
}

TEST(Clamper, ArithmeticChangesTheLeftOperandAndClamps) {
    struct Case {
        const char* name;
        Clamper left;
        // Returns a reference so the loop can check that even the plain operators hand back the
        // left operand and not a new Clamper.
        std::function<Clamper&(Clamper&)> op;
        Clamper expected;
    };
    // Its current lies above its max on purpose. The constructor keeps 8 as given, so the sum is 5
    // + 8 = 13, held to the new max 10 + 2 = 12; a constructor that clamped would lead to 7.
    const Clamper bonus(0.0f, 8.0f, 2.0f);
    // An operand that is a Clamper works on all three numbers, and so does multiplying or dividing
    // by a float, while adding or subtracting a float moves current alone. Clamping comes last,
    // against the new limits: times -1 turns 1, 5, 10 into -1, -5, -10, and current is then raised
    // to the min of -1.
    const std::vector<Case> cases = {
        {"plus clamper: 13 held to the new max", {0, 5, 10}, [&](Clamper& c) -> Clamper& { return c + bonus; }, {0, 12, 12}},
        {"minus clamper", {0, 5, 10}, [](Clamper& c) -> Clamper& { return c - Clamper(0, 2, 4); }, {0, 3, 6}},
        {"times", {1, 5, 10}, [](Clamper& c) -> Clamper& { return c * 2.0f; }, {2, 10, 20}},
        {"divided", {2, 10, 20}, [](Clamper& c) -> Clamper& { return c / 2.0f; }, {1, 5, 10}},
        {"plus value held to max", {0, 5, 10}, [](Clamper& c) -> Clamper& { return c + 7.0f; }, {0, 10, 10}},
        {"minus value held to min", {2, 5, 10}, [](Clamper& c) -> Clamper& { return c - 7.0f; }, {2, 2, 10}},
        {"compound form", {0, 5, 10}, [](Clamper& c) -> Clamper& { return c += Clamper(1, 1, 1); }, {1, 6, 11}},
        {"times a negative: min wins over max", {1, 5, 10}, [](Clamper& c) -> Clamper& { return c * -1.0f; }, {-1, -1, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The operators write to their left operand, so they work on a copy and the table row
        // stays as it is.
        Clamper left = c.left;
        Clamper& result = c.op(left);
        EXPECT_EQ(&result, &left);
        ExpectClamper(left, c.expected.min, c.expected.current, c.expected.max);
    }
}

// With min 5 above max 3, current 1 ends at 5. Setting a single number clamps in the same way, so
// 2 also becomes 5.
TEST(Clamper, ClampLetsMinWinOverMax) {
    Clamper c(5.0f, 1.0f, 3.0f);
    c.Clamp();
    ExpectClamper(c, 5, 5, 3);
    c.Set(2.0f);
    EXPECT_EQ(c.current, 5.0f);
}

// A zero divisor leaves all three numbers alone and logs one error, so no infinity or NaN gets
// into a setting.
TEST(Clamper, DivisionByZeroKeepsTheValues) {
    LogCapture log;
    Clamper c(1.0f, 5.0f, 10.0f);
    c / 0.0f;
    ExpectClamper(c, 1, 5, 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(Clamper, StateQueries) {
    struct Case {
        Clamper c;
        float percent;
        bool minimum;
        bool peaked;
    };
    // Percent is the position between min and max: 5 of 0 to 10 gives 0.5. A range that is flat or
    // reversed gives 0, as 4, 3, 1 shows, where plain division would give a third. Minimum and
    // Peaked compare with each limit separately, so both can be true at once.
    const std::vector<Case> cases = {
        {{0, 5, 10}, 0.5f, false, false},
        {{10, 10, 10}, 0.0f, true, true},
        {{2, 2, 6}, 0.0f, true, false},
        {{0, 10, 10}, 1.0f, false, true},
        {{4, 3, 1}, 0.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c.Info());
        EXPECT_FLOAT_EQ(c.c.Percent(), c.percent);
        EXPECT_EQ(c.c.Minimum(), c.minimum);
        EXPECT_EQ(c.c.Peaked(), c.peaked);
    }
    // The way back from a share to a value: 2 + 0.25 x (6 - 2) = 3. The current of 0 plays no
    // part.
    EXPECT_FLOAT_EQ(Clamper(2, 0, 6).GetPercent(0.25f), 3.0f);
}

TEST(Clamper, SettersAndRounding) {
    Clamper c(1.0f, 5.0f, 10.0f);
    c.relax = 4.0f;
    // 5 + 20 is held to the max of 10. Below, Reset goes to min and Refresh goes to max.
    c.Plus(20.0f);
    EXPECT_EQ(c.current, 10.0f);
    c.Reset();
    EXPECT_EQ(c.current, 1.0f);
    c.Refresh();
    EXPECT_EQ(c.current, 10.0f);
    c.Set(30.0f, 20.0f); // no clamping
    ExpectClamper(c, 1, 30, 20);
    // Copying from another Clamper takes its three numbers but leaves relax at 4, and Clone does
    // not carry relax over either.
    c.Set(Clamper(2, 3, 4));
    ExpectClamper(c, 2, 3, 4);
    EXPECT_EQ(c.relax, 4.0f);
    EXPECT_EQ(c.Clone().relax, 0.0f);

    // Rounding goes up: 1.2 becomes 2 and -1.5 becomes -1. Nothing is clamped afterwards, so
    // current stays below the new min.
    Clamper r(1.2f, -1.5f, 2.0f);
    r.ToInt();
    ExpectClamper(r, 2, -1, 2);
}

TEST(Clamper, RandomOperations) {
    ShareOfRange half(0.5f);
    // Draws between min and max and ignores current: the middle of 2 to 6 is 4, not 3.
    EXPECT_FLOAT_EQ(Clamper(2, 3, 6).RandomValue(), 4.0f);

    // A draw of 0.2 (half of 0 to 0.4) adds 0.2 x max = 2.
    Clamper c(0, 4, 10);
    c.AdditionByPercent(Clamper(0.0f, 0.0f, 0.4f));
    EXPECT_FLOAT_EQ(c.current, 6.0f);
    // Never beyond max; held at min when min is at or above the result.
    c.AdditionByPercent(Clamper(0.0f, 0.0f, 2.0f));
    // The draw is 1.0, so 6 + 1.0 x 10 = 16 is held to 10.
    EXPECT_FLOAT_EQ(c.current, 10.0f);
    Clamper low(5, 5, 10);
    // The range from -1 to -1 draws -1 whatever the share, so 5 - 10 = -5 is held to the min of 5.
    low.AdditionByPercent(Clamper(-1.0f, 0.0f, -1.0f));
    EXPECT_FLOAT_EQ(low.current, 5.0f);
}

TEST(Clamper, Texts) {
    struct Case {
        Clamper c;
        SettingName name;
        const char* text;
    };
    // The name picks the format and the unit. Damage shows min and max with only min cut to a
    // whole number; the other rows show max alone. Speed cuts before it converts: 25.7 becomes 25,
    // and 25 x 3.6 = 90, where the uncut value would give about 92.5. Cutting goes toward zero, so
    // -3.9 reads -3.
    const std::vector<Case> cases = {
        {{3.9f, 5, 10.5f}, SettingName::Damage, "3 - 10.5"},
        {{0, 5, 25.7f}, SettingName::Speed, "90 km/h"},
        {{0, 1, 1.9f}, SettingName::Speed, "3.6 km/h"},
        {{0, 5, 90.5f}, SettingName::AngularSpeed, "90°/sec"},
        {{0, 5, 2.5f}, SettingName::Cooldown, "2 sec"},
        {{0, 5, 12.9f}, SettingName::Radius, "12 m"},
        {{0, 5, 12.9f}, SettingName::HP, "12"},
        {{0, 5, -3.9f}, SettingName::None, "-3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.c.ToString(c.name), c.text);

    // Without a name the text is current, cut to whole, then max with its fraction; Info puts min
    // in front.
    EXPECT_EQ(Clamper(0.5f, 7.8f, 10.25f).ToString(), "7 | 10.25");
    EXPECT_EQ(Clamper(0.5f, 7.8f, 10.25f).Info(), "0.5 | 7 | 10.25");
    // 3e9 does not fit a 32-bit int, so the whole-number cut stops at the largest int instead of
    // overflowing.
    EXPECT_EQ(Clamper(0, 3e9f, 1e6f).ToString(), "2147483647 | 1000000");
}

TEST(Clamper, FloatTextIsTheSameOnEveryDevice) {
    // The texts are short decimals that stand for the float, so 0.1f reads 0.1 and not its longer
    // double value. The rows pin both switches to exponent form: 0.00001 is still plain while 1e-6
    // is not, and 1e15 already has an exponent of at least two digits.
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, "0"},       {3.0f, "3"},         {0.5f, "0.5"},        {0.1f, "0.1"},
        {-2.5f, "-2.5"},   {1000000.0f, "1000000"}, {123456.7f, "123456.7"}, {0.00001f, "0.00001"},
        {1e-6f, "1E-06"},  {1e15f, "1E+15"},    {-1.5e20f, "-1.5E+20"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

TEST(Clamper, DictionaryForms) {
    Clamper c(1.0f, 2.5f, 3.0f);
    c.relax = 0.5f;
    const ValueDict written = c.Serialize();
    // Fatal on purpose, as the loop below indexes four items. Their order is part of the written
    // form.
    ASSERT_EQ(written.Size(), 4u);
    const char* keys[] = {"min", "current", "max", "relax"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(written.Items()[i].first, keys[i]);
        EXPECT_TRUE(written.Items()[i].second.IsFloat());
    }

    // Covers both reads below: floats straight from memory and doubles from JSON text must both
    // convert without a log line.
    LogCapture log;
    const Clamper fromMemory(&written);
    ExpectClamper(fromMemory, 1, 2.5f, 3);
    EXPECT_EQ(fromMemory.relax, 0.0f); // relax is never read
    const ValueDict parsed = ParsedDict(R"({"min": 1.0, "current": 2.5, "max": 3.0})");
    ExpectClamper(Clamper(&parsed), 1, 2.5f, 3);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Clamper, BadDictionariesGiveZerosAndTheirLines) {
    LogCapture log;
    // A whole number stands for the same number with a fraction; a text is the wrong kind; "max"
    // is missing.
    const ValueDict wrong = ParsedDict(R"({"min": 1, "current": 2.5})");
    // The missing max becomes 0 and current stays 2.5, so reading does not clamp.
    ExpectClamper(Clamper(&wrong), 1, 2.5f, 0);
    const ValueDict text = ParsedDict(R"({"min": "1", "current": 2.5, "max": 3})");
    ExpectClamper(Clamper(&text), 0, 2.5f, 3);
    EXPECT_TRUE(log.Contains("Can't convert 'min' to format 'float', it 'text'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Key was not found 'max'", LogLevel::Warning));

    log.Clear();
    // The cast selects the dictionary constructor for a null pointer. Each of the three numbers
    // reports its own error and becomes 0.
    ExpectClamper(Clamper(static_cast<const ValueDict*>(nullptr)), 0, 0, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("Dictionary is null! 'current'", LogLevel::Error));

    log.Clear();
    // 1e300 is a valid double but beyond the range of a float, so it is read as 0 with one error
    // and not as infinity.
    const ValueDict huge = ParsedDict(R"({"min": 0.0, "current": 1.0, "max": 1e300})");
    EXPECT_EQ(Clamper(&huge).max, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// ---- Setting and ParameterValue ----

TEST(Setting, JsonFormAndId) {
    Setting setting(SettingName::Damage, std::make_shared<Clamper>(1.0f, 2.0f, 4.0f));
    // This id does not survive the round trip: the setting read below gets its id from its name,
    // "settings.Damage".
    setting.SetId("any");
    const ValueDict written = setting.Serialize();
    std::vector<std::string> keys;
    for (const auto& item : written) keys.push_back(item.first);
    // Compares the whole list, so a new, missing or moved key fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "order", "type", "icon", "iconComplete", "name", "template",
                                              "settingName", "value"}));
    EXPECT_EQ(*written.Find("type"), Value(int64_t{9}));
    EXPECT_EQ(*written.Find("settingName"), Value(int64_t{2}));

    // Through JSON text, as editor tools exchange records: floats come back as doubles.
    const ValueDict parsed = ParsedDict(JsonHelper::ToJSON(written));
    LogCapture log;
    auto read = MakeReference<Setting>(&parsed);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(read->Id(), "settings.Damage");
    EXPECT_EQ(read->settingName, SettingName::Damage);
    EXPECT_EQ(read->Type(), ReferenceType::Settings);
    ExpectClamper(*read->value, 1, 2, 4);

    // A null dictionary reads nothing.
    read->Deserealize(nullptr);
    EXPECT_EQ(read->Id(), "settings.Damage");
}

TEST(Setting, MissingValueGivesZeros) {
    LogCapture log;
    // The id "x" is likewise replaced by one built from the name. With no value entry the Clamper
    // is read from a null dictionary, which is why a warning about the key is followed by errors
    // about its numbers, and value still points to a Clamper of zeros.
    const ValueDict dict = ParsedDict(R"({"id": "x", "settingName": 9})");
    auto read = MakeReference<Setting>(&dict);
    EXPECT_EQ(read->Id(), "settings.Cage");
    ExpectClamper(*read->value, 0, 0, 0);
    EXPECT_TRUE(log.Contains("Key was not found 'value'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Dictionary is null! 'min'", LogLevel::Error));
}

TEST(Setting, DesignerFieldsReachTheSharedClamper) {
    Setting setting;
    // Kept to show that reading fields fills the existing Clamper, so others who hold it see the
    // new numbers. Unlike the dictionary constructor, this path does read relax.
    const std::shared_ptr<Clamper> held = setting.value;
    const ValueDict fields = ParsedDict(R"({"id": "speed", "settingName": 6,
        "value": {"min": 0.0, "current": 3.0, "max": 7.5, "relax": 1.0}})");
    EXPECT_EQ(Engine::ReadFields(setting, fields), 0u);
    EXPECT_EQ(setting.value, held);
    EXPECT_EQ(setting.settingName, SettingName::Speed);
    ExpectClamper(*held, 0, 3, 7.5f);
    EXPECT_EQ(held->relax, 1.0f);
}

TEST(Setting, ToPercent) {
    // Current times 100, rounded to one decimal, with no trailing zero: 0.0567 gives 5.67 and
    // reads 5.7, while 0.5 reads 50 and not 50.0.
    const std::vector<std::pair<float, const char*>> cases = {
        {0.1234f, "12.3"}, {1.0f, "100"}, {0.5f, "50"}, {0.0f, "0"}, {0.0567f, "5.7"}};
    for (const auto& [current, text] : cases)
        EXPECT_EQ(Setting(SettingName::HP, std::make_shared<Clamper>(current)).ToPercent(), text);
}

TEST(ParameterValue, Dictionary) {
    ParameterValue p;
    p.SetKey("gold");
    p.SetValue(1.5);
    const ValueDict written = p.Serialize();
    const ParameterValue read(&written);
    EXPECT_EQ(read.Key(), "gold");
    EXPECT_EQ(read.Value(), 1.5);

    LogCapture log;
    const ValueDict whole = ParsedDict(R"({"key": "gold", "value": 2})");
    EXPECT_EQ(ParameterValue(&whole).Value(), 2.0) << "a whole number is a number too";
    // Text is not parsed as a number, even when it looks like one: the value becomes 0 and an
    // error is logged.
    const ValueDict wrong = ParsedDict(R"({"key": "gold", "value": "2"})");
    EXPECT_EQ(ParameterValue(&wrong).Value(), 0.0);
    EXPECT_TRUE(log.Contains("Can't convert 'value' to format 'double', it 'text'", LogLevel::Error));
}

// ---- Settings ----

namespace {

std::shared_ptr<Clamper> C(float min, float current, float max) { return std::make_shared<Clamper>(min, current, max); }

// Copies every Clamper into a new object, so two sets built here share nothing at first. A
// repeated name would overwrite the earlier numbers, so a set with duplicates has to be built from
// a list instead.
std::shared_ptr<Settings> Set(std::vector<std::pair<SettingName, Clamper>> entries) {
    auto settings = std::make_shared<Settings>();
    for (auto& [name, clamper] : entries) settings->Set(name, std::make_shared<Clamper>(clamper));
    return settings;
}

void ExpectSetting(const Settings& settings, SettingName name, float min, float current, float max) {
    SCOPED_TRACE(ToString(name));
    // Needed before the lookup, since a missing name answers with zeros and could pass for a real
    // setting of zeros. The fatal check leaves this helper only; the calling test goes on.
    ASSERT_TRUE(settings.Contains(name));
    ExpectClamper(*settings.Item(name), min, current, max);
}

} // namespace

TEST(Settings, LookupAndSetKeepTheClamperObjects) {
    Settings settings;
    // A missing name gives a detached Clamper of zeros, never null, so callers can read it without
    // a check.
    std::shared_ptr<Clamper> missing = settings.Item(SettingName::Damage);
    ExpectClamper(*missing, 0, 0, 0);
    *missing += 5.0f; // not stored: lost
    EXPECT_FALSE(settings.Contains(SettingName::Damage));
    EXPECT_EQ(settings.Count(), 0u);

    const auto hp = C(0, 10, 100);
    settings.Set(SettingName::HP, hp);
    EXPECT_EQ(settings.Item(SettingName::HP), hp); // the new setting holds the object itself
    settings.Set(SettingName::HP, C(1, 2, 3));
    EXPECT_EQ(settings.Item(SettingName::HP), hp); // an existing one copies the numbers
    ExpectClamper(*hp, 1, 2, 3);

    // Changing the Clamper a lookup gives changes the set, also what a clone copies.
    *settings.Item(SettingName::HP) += 1.0f;
    // Adding 1 to 1, 2, 3 moves current alone, to 3, which is also the max.
    ExpectClamper(*settings.Clone()->Item(SettingName::HP), 1, 3, 3);
    EXPECT_EQ(settings.ToString(), "HP: 3 | 3\n");
}

TEST(Settings, DuplicateNamesAnswerTheFirstAndCloneKeepsOne) {
    // The list constructor keeps duplicates, so the count is 3 and lookup finds the first Damage.
    // The clone has a single Damage with the numbers of the last one, so the two sets answer
    // differently for the same name.
    const Settings settings(Engine::ValueList{
        Value(Setting(SettingName::Damage, C(0, 1, 2)).Serialize()),
        Value(Setting(SettingName::HP, C(0, 50, 50)).Serialize()),
        Value(Setting(SettingName::Damage, C(0, 7, 9)).Serialize()),
    });
    EXPECT_EQ(settings.Count(), 3u);
    ExpectSetting(settings, SettingName::Damage, 0, 1, 2);
    const auto clone = settings.Clone();
    EXPECT_EQ(clone->Count(), 2u);
    ExpectSetting(*clone, SettingName::Damage, 0, 7, 9);
    EXPECT_NE(clone->Item(SettingName::HP), settings.Item(SettingName::HP));
}

TEST(Settings, SetArithmetic) {
    struct Case {
        const char* name;
        // Returns nothing, so the operator cases check inside the lambda that the left set itself
        // comes back.
        std::function<void(Settings& base, Settings& bonus)> op;
        Clamper hp, damage;
        bool hasSpeed;
    };
    // Base: HP (0, 10, 100) and Damage (1, 5, 10); bonus: Damage (0, 2, 3) and Speed (0, 1, 1).
    const std::vector<Case> cases = {
        {"addition", [](Settings& b, Settings& o) { b.Addition(o); }, {0, 10, 100}, {1, 7, 13}, false},
        {"plus returns the left operand", [](Settings& b, Settings& o) { EXPECT_EQ(&(b + o), &b); }, {0, 10, 100}, {1, 7, 13}, false},
        {"minus", [](Settings& b, Settings& o) { EXPECT_EQ(&(b - o), &b); }, {0, 10, 100}, {1, 3, 7}, false},
        {"multiply by the other's current", [](Settings& b, Settings& o) { b.Multyply(o); }, {0, 10, 100}, {2, 10, 20}, false},
        {"multiply all", [](Settings& b, Settings&) { b.Multyply(2.0f); }, {0, 20, 200}, {2, 10, 20}, false},
        {"times", [](Settings& b, Settings&) { EXPECT_EQ(&(b * 0.5f), &b); }, {0, 5, 50}, {0.5f, 2.5f, 5}, false},
        {"divided", [](Settings& b, Settings&) { EXPECT_EQ(&(b / 2.0f), &b); }, {0, 5, 50}, {0.5f, 2.5f, 5}, false},
        {"replace", [](Settings& b, Settings& o) { b.Replace(o); }, {0, 10, 100}, {0, 2, 3}, false},
        {"contact adds only the missing", [](Settings& b, Settings& o) { b.Contact(o); }, {0, 10, 100}, {1, 5, 10}, true},
        {"added to itself", [](Settings& b, Settings&) { b.Addition(b); }, {0, 20, 200}, {2, 10, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto base = Set({{SettingName::HP, {0, 10, 100}}, {SettingName::Damage, {1, 5, 10}}});
        auto bonus = Set({{SettingName::Damage, {0, 2, 3}}, {SettingName::Speed, {0, 1, 1}}});
        // Held across the operation to prove that even replace writes into the same Clamper.
        const auto damage = base->Item(SettingName::Damage);
        c.op(*base, *bonus);
        ExpectSetting(*base, SettingName::HP, c.hp.min, c.hp.current, c.hp.max);
        ExpectSetting(*base, SettingName::Damage, c.damage.min, c.damage.current, c.damage.max);
        EXPECT_EQ(base->Item(SettingName::Damage), damage); // changed in place
        EXPECT_EQ(base->Contains(SettingName::Speed), c.hasSpeed);
        ExpectSetting(*bonus, SettingName::Damage, 0, 2, 3); // the other set is left alone
    }

    // Contact shares the Clamper: a later change shows in both sets.
    auto base = Set({{SettingName::HP, {0, 10, 100}}});
    auto bonus = Set({{SettingName::Speed, {0, 1, 5}}});
    base->Contact(*bonus);
    EXPECT_EQ(base->Item(SettingName::Speed), bonus->Item(SettingName::Speed));
}

TEST(Settings, Koef) {
    struct Case {
        const char* name;
        SettingName setting;
        Clamper s;
        Clamper o;
        float current;
    };
    // Current grows by its own max times the other's Percent: 4 + 10 x 0.5 = 9, while 8 + 5 = 13
    // goes to the max. An other of -5 in 0 to 10 is -0.5, so 4 - 5 = -1 falls to the min of 1.
    // Cage ends at 7 because 2.5 + 5 = 7.5 loses its fraction.
    const std::vector<Case> cases = {
        {"grows by max x percent", SettingName::Damage, {0, 4, 10}, {0, 5, 10}, 9.0f},
        {"peaked: refreshed to max", SettingName::Damage, {0, 8, 10}, {0, 5, 10}, 10.0f},
        {"below min: reset", SettingName::Damage, {1, 4, 10}, {0, -5, 10}, 1.0f},
        {"cage is cut to whole", SettingName::Cage, {0, 2.5f, 10}, {0, 5, 10}, 7.0f},
        {"flat other: percent 0", SettingName::Damage, {0, 4, 10}, {10, 10, 10}, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // HP is absent from the other set and must come through unchanged.
        auto base = Set({{c.setting, c.s}, {SettingName::HP, {0, 3, 10}}});
        auto other = Set({{c.setting, c.o}});
        base->Koef(*other);
        EXPECT_FLOAT_EQ(base->Item(c.setting)->current, c.current);
        EXPECT_FLOAT_EQ(base->Item(SettingName::HP)->current, 3.0f);
    }
}

TEST(Settings, AdditionByPercent) {
    // Draws the top of the range: 0.05 of the max of 100 adds 5 to Earning. HP has no delta, and
    // Speed is in the delta alone, so neither is changed or added.
    ShareOfRange full(1.0f);
    auto base = Set({{SettingName::Earning, {0, 10, 100}}, {SettingName::HP, {0, 10, 100}}});
    auto delta = Set({{SettingName::Earning, {0, 0, 0.05f}}, {SettingName::Speed, {0, 0, 1}}});
    base->AdditionByPercent(*delta);
    ExpectSetting(*base, SettingName::Earning, 0, 15, 100);
    ExpectSetting(*base, SettingName::HP, 0, 10, 100);
    EXPECT_FALSE(base->Contains(SettingName::Speed));
}

TEST(Settings, LookupStaysTrueAfterRemoveAndReplace) {
    auto settings = Set({{SettingName::Damage, {0, 5, 10}}, {SettingName::HP, {0, 1, 1}}});
    // Both names now sit in the two cache slots.
    settings->Item(SettingName::Damage);
    settings->Item(SettingName::HP);

    // Removal must also clear the cached lookup; otherwise Item would go on answering with the
    // removed 0, 5, 10.
    settings->Remove(SettingName::Damage);
    EXPECT_FALSE(settings->Contains(SettingName::Damage));
    EXPECT_EQ(settings->Count(), 1u);
    ExpectClamper(*settings->Item(SettingName::Damage), 0, 0, 0);
    const auto fresh = C(0, 2, 4);
    // The name is gone by now, so the set takes this object itself instead of copying its numbers
    // into an older one.
    settings->Set(SettingName::Damage, fresh);
    EXPECT_EQ(settings->Item(SettingName::Damage), fresh);

    // A value given through the indexer is copied into the setting, so the set and what it
    // clones agree whatever the cache holds.
    const auto given = C(0, 3, 6);
    settings->SetItem(SettingName::HP, given);
    *settings->Item(SettingName::HP) += 1.0f;
    ExpectSetting(*settings->Clone(), SettingName::HP, 0, 4, 6);
}

TEST(Settings, CollectionDictionaryAndDesignerFields) {
    auto settings = Set({{SettingName::Damage, {1, 2, 3}}, {SettingName::Speed, {0, 4, 8}}});
    const ValueDict written = settings->Serialize();
    EXPECT_EQ(*written.Find("type"), Value(int64_t{9}));
    // Fatal, because the next line uses the list.
    ASSERT_TRUE(written.Find("items")->IsList());
    EXPECT_EQ(written.Find("items")->AsList()->size(), 2u);

    const ValueDict parsed = ParsedDict(JsonHelper::ToJSON(written));
    Settings read(&parsed);
    EXPECT_EQ(read.Count(), 2u);
    ExpectSetting(read, SettingName::Damage, 1, 2, 3);
    ExpectSetting(read, SettingName::Speed, 0, 4, 8);
    EXPECT_EQ(read.Type(), ReferenceType::Settings);
    // Read settings carry the id "settings." + name; removing by id also leaves the name lookup.
    read.Remove(std::string("settings.Damage"));
    EXPECT_FALSE(read.Contains(SettingName::Damage));
    EXPECT_EQ(read.Count(), 1u);

    Settings designed;
    // Designer fields name the list "list", whereas the written dictionary names it "items".
    const ValueDict fields = ParsedDict(R"({"list": [
        {"settingName": 0, "value": {"min": 0.0, "current": 40.0, "max": 50.0}},
        {"settingName": 18, "value": {"min": 0.0, "current": 1.0, "max": 2.5}}]})");
    EXPECT_EQ(Engine::ReadFields(designed, fields), 0u);
    ExpectSetting(designed, SettingName::HP, 0, 40, 50);
    // The text uses the max of 2.5, cut to 2, and not the current of 1.
    EXPECT_EQ(designed.Item(SettingName::Cooldown)->ToString(SettingName::Cooldown), "2 sec");
}

TEST(Settings, BadListElementsAreLeftOut) {
    LogCapture log;
    // The first element is a number, not a dictionary. It is skipped with an error that gives its
    // index, and reading goes on to the valid setting after it.
    const Settings settings(Engine::ValueList{Value(int64_t{3}), Value(Setting(SettingName::HP, C(0, 1, 1)).Serialize())});
    EXPECT_EQ(settings.Count(), 1u);
    EXPECT_TRUE(settings.Contains(SettingName::HP));
    EXPECT_TRUE(log.Contains("Setting 0 of the list is not a dictionary: it is long", LogLevel::Error));
}
