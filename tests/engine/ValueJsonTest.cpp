/*
 * Checks the Value tree and its conversion from and to JSON text. Most cases go through ParseOk
 * and WriteOk, which report an unexpected failure with its reason, and many feed the output of one
 * into the other to prove that nothing changes on the way. The rest cover refusals, where Parse
 * and Write return no value and describe the place or cause, the exact text layout compared with
 * the JSON library's own, and ValueDict's order and lookups. The last cases write a list whose
 * items are made one at a time and expect the same text as from an ordinary list.
 */
#include "engine/Json.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Value.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;
using Engine::ValueKind;
using Engine::ValueList;
namespace Json = Engine::Json;

namespace {

// Returns a null Value after a failure, so the calling test can go on and show its other
// mismatches.
Value ParseOk(std::string_view text) {
    std::string error;
    auto value = Json::Parse(text, &error);
    EXPECT_TRUE(value.has_value()) << text << ": " << error;
    return value ? *value : Value();
}

// Gives an empty text after a failure, which then fails the caller's comparison as well.
std::string WriteOk(const Value& value, bool indented = true) {
    std::string error;
    auto text = Json::Write(value, indented, &error);
    EXPECT_TRUE(text.has_value()) << error;
    return text.value_or("");
}

TEST(ValueJson, NumberKindsWhenParsing) {
    struct Case {
        const char* text;
        Value expected;
    };
    // The spelling decides the kind, not the value: digits alone give a 64-bit integer, a fraction
    // or an exponent gives a double. So "1e2" is the double 100.0, and "-0" is the integer 0 while
    // "-0.0" keeps its sign as a double.
    const Case cases[] = {
        {"0", Value(int64_t{0})},
        {"-0", Value(int64_t{0})},
        {"1", Value(int64_t{1})},
        {"-17", Value(int64_t{-17})},
        {"9223372036854775807", Value(std::numeric_limits<int64_t>::max())},
        {"-9223372036854775808", Value(std::numeric_limits<int64_t>::min())},
        {"1.0", Value(1.0)},
        {"250.0", Value(250.0)},
        {"2.5", Value(2.5)},
        {"-0.0", Value(-0.0)},
        {"1e2", Value(100.0)},
        {"1E-3", Value(0.001)},
        {"1.7976931348623157e308", Value(1.7976931348623157e308)},
    };
    for (const Case& c : cases) {
        Value v = ParseOk(c.text);
        // Checked apart from the value, so that a failure tells a wrong kind from a wrong number.
        EXPECT_EQ(v.Kind(), c.expected.Kind()) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
    // 0.0 and -0.0 compare equal as doubles, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(*ParseOk("-0.0").AsDouble()));
}

TEST(ValueJson, NumbersOutOfRangeAreErrors) {
    struct Case {
        const char* text;
        const char* number;
    };
    // The integers start one past each end of the signed 64-bit range. 18446744073709551615 would
    // still fit an unsigned 64-bit integer, and must be refused all the same instead of wrapping
    // to -1 or turning into a double. 1e400 lies beyond the largest double, about 1.8e308, and
    // must not become infinity.
    const Case cases[] = {
        {"9223372036854775808", "9223372036854775808"},   {"18446744073709551615", "18446744073709551615"},
        {"18446744073709551616", "18446744073709551616"}, {"-9223372036854775809", "-9223372036854775809"},
        {"[1, 100000000000000000000000]", "100000000000000000000000"},
        {"1e400", "1e400"},                               {"{\"a\": -1e400}", "-1e400"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, &error).has_value()) << c.text;
        // The reason names the number, so that it can be found in the file.
        EXPECT_NE(error.find(c.number), std::string::npos) << c.text << ": " << error;
    }
}

TEST(ValueJson, ParsedDictionaryKeepsOrderAndKinds) {
    // "0" stands last although it would sort first, so a dictionary that sorted its keys would
    // fail the order checks.
    Value v = ParseOk(R"({"a": [1, 2.5, "text", true, null], "b": {}, "0": false})");
    const ValueDict* dict = v.AsDict();
    ASSERT_NE(dict, nullptr);
    ASSERT_EQ(dict->Size(), 3u);
    EXPECT_EQ(dict->Items()[0].first, "a");
    EXPECT_EQ(dict->Items()[1].first, "b");
    EXPECT_EQ(dict->Items()[2].first, "0");
    const ValueList* a = dict->Find("a")->AsList();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->size(), 5u);
    EXPECT_EQ((*a)[0], Value(int64_t{1}));
    EXPECT_EQ((*a)[1], Value(2.5));
    EXPECT_EQ((*a)[2], Value("text"));
    EXPECT_EQ((*a)[3], Value(true));
    EXPECT_TRUE((*a)[4].IsNull());
    ASSERT_TRUE(dict->Find("b")->IsDict());
    // An empty dictionary is a value of its own, distinct from null.
    EXPECT_TRUE(dict->Find("b")->AsDict()->Empty());
    // A whole number is never a double, nor the reverse.
    EXPECT_EQ((*a)[0].AsDouble(), nullptr);
    // The kinds differ, so the values are unequal even though both stand for one.
    EXPECT_NE((*a)[0], Value(1.0));
}

TEST(ValueJson, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    Value v = ParseOk(R"({"a": 1, "b": 2, "a": 3})");
    const ValueDict& dict = *v.AsDict();
    // The second "a" replaces the value 1 by 3 but adds no entry, and "a" stays ahead of "b".
    ASSERT_EQ(dict.Size(), 2u);
    EXPECT_EQ(dict.Items()[0].first, "a");
    EXPECT_EQ(*dict.Find("a"), Value(int64_t{3}));
}

TEST(ValueJson, WritesIndentedOneMemberALine) {
    // Mixes the C++ types a Value can be built from, among them a 32-bit integer, a float and
    // nullptr, with empty and filled containers.
    Value v = ValueDict{{"name", "ship"},
                        {"level", int64_t{3}},
                        {"price", 250.0},
                        {"tags", ValueList{Value(int32_t{1}), Value(0.5f)}},
                        {"empty", ValueList{}},
                        {"none", ValueDict{}},
                        {"nothing", nullptr}};
    // Four spaces per level, and empty containers stay on their member's line. 250.0 keeps its
    // fraction, since a bare 250 would be read back as an integer.
    EXPECT_EQ(WriteOk(v), "{\n"
                          "    \"name\": \"ship\",\n"
                          "    \"level\": 3,\n"
                          "    \"price\": 250.0,\n"
                          "    \"tags\": [\n"
                          "        1,\n"
                          "        0.5\n"
                          "    ],\n"
                          "    \"empty\": [],\n"
                          "    \"none\": {},\n"
                          "    \"nothing\": null\n"
                          "}");
    // The compact form has no spaces or line breaks at all, but the same members in the same
    // order.
    EXPECT_EQ(WriteOk(v, false),
              R"({"name":"ship","level":3,"price":250.0,"tags":[1,0.5],"empty":[],"none":{},"nothing":null})");
}

TEST(ValueJson, DoublesAlwaysCarryAFractionAndReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    // A double that prints without a point gets ".0", also in front of an exponent: 1e16 becomes
    // "1.0e+16". Those with a fraction, such as 1.5e+300, are left alone. 5e-324 is the smallest
    // denormal.
    const Case cases[] = {
        {250.0, "250.0"},   {0.0, "0.0"},          {-0.0, "-0.0"},    {0.1, "0.1"},
        {1e16, "1.0e+16"},  {1e-5, "1.0e-05"},     {5e-324, "5.0e-324"}, {-2e300, "-2.0e+300"},
        {1.5e300, "1.5e+300"}, {123456.789, "123456.789"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteOk(Value(c.value)), c.text);
        Value back = ParseOk(c.text);
        ASSERT_TRUE(back.IsDouble()) << c.text;
        // Compares the bits, so that -0.0 read back as 0.0 would be caught.
        EXPECT_EQ(std::memcmp(back.AsDouble(), &c.value, sizeof(double)), 0) << c.text;
    }
    // A float is written as the double of its value, and reads back as that double.
    EXPECT_EQ(WriteOk(Value(0.1f)), "0.10000000149011612");
    EXPECT_EQ(ParseOk(WriteOk(Value(0.1f))), Value(static_cast<double>(0.1f)));
    // 1e20f is not exactly 1e20. The digits are those of the nearest float widened to a double.
    EXPECT_EQ(WriteOk(Value(1e20f)), "1.0000000200408773e+20");
    EXPECT_EQ(WriteOk(Value(int32_t{-5})), "-5");
    // A number-like text is not touched by the fraction rule.
    EXPECT_EQ(WriteOk(ValueList{Value("1e5"), Value(2.0)}, false), R"(["1e5",2.0])");
}

TEST(ValueJson, RoundTripKeepsEverything) {
    // Keys out of alphabetical order, the lowest 64-bit integer, a double that needs 17 digits,
    // and escaped and raw characters, so that sorting, rounding or lossy escaping would show.
    const char* text = R"({
    "z": 1,
    "a": {
        "long": -9223372036854775808,
        "double": 0.30000000000000004,
        "text": "quote \" backslash \\ tab \t line \n é ☃ \u0001",
        "list": [
            true,
            false,
            null,
            [],
            {}
        ]
    },
    "m": 2.0
})";
    Value first = ParseOk(text);
    std::string written = WriteOk(first);
    Value second = ParseOk(written);
    EXPECT_EQ(first, second);
    // The first output is compared with the second, not with the source text, because a character
    // can be spelled in more than one way in JSON. Writing has to be stable from the first output
    // on.
    EXPECT_EQ(WriteOk(second), written);
    EXPECT_EQ(second.AsDict()->Items()[0].first, "z");
    EXPECT_EQ(second.AsDict()->Items()[2].first, "m");
    EXPECT_EQ(*second.AsDict()->Find("a")->AsDict()->Find("text"),
              Value("quote \" backslash \\ tab \t line \n \xc3\xa9 \xe2\x98\x83 \x01"));
}

TEST(ValueJson, MalformedTextIsReportedNeverThrown) {
    // Besides texts that are cut off or lack a sign, these hold forms that looser parsers accept:
    // a trailing comma, single quotes, a leading zero, NaN, Infinity and a comment. The last two
    // have bytes that are not UTF-8 and a raw control character inside a string.
    const char* cases[] = {"", "   ", "{", "[1,]", R"({"a" 1})", "tru", "\"open", "[1] x", "{'a': 1}",
                           "[1, 2", "{\"a\": 01}", "NaN", "Infinity", "// note\n1", "\"\xff\xfe\"", "[\"\x01\"]"};
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error).has_value()) << text;
        // A refusal without a reason would leave the caller nothing to show.
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // The colon is lacking after "b", on the third line of the text.
    Json::Parse("{\n  \"a\": 1,\n  \"b\" 2\n}", &error);
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // The JSON library's messages begin with its exception's name, which must not reach the
    // reader.
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;

    // Without an error text to fill, the reason goes to the log.
    LogCapture log;
    EXPECT_FALSE(Json::Parse("[1,").has_value());
    // One failure gives one error line, marked with the "Json: " prefix.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Json: ", LogLevel::Error));
}

// A NUL byte ends the parser's input early: the text before it would be taken for the whole file
// (and the file overwritten by the next save). Text holding one is malformed wherever it stands.
TEST(ValueJson, TextWithANulByteIsMalformed) {
    using namespace std::string_literals;
    struct Case {
        // A std::string and not a char pointer, which would lose everything from the first NUL on.
        // The s suffix on the literals below keeps their full length.
        std::string text;
        const char* where;
    };
    // Lines and columns count from 1 and point at the first NUL. {"items": []} is 13 characters
    // long, so the NUL after it stands in column 14. A line break starts the columns again, as in
    // the fourth and last cases.
    const Case cases[] = {
        {"123\0"s, "line 1, column 4"},
        {"{\"items\": []}\0{\"items\": [1, 2, 3]}"s, "line 1, column 14"},
        {"\0"s, "line 1, column 1"},
        {"[1,\n\0 2]"s, "line 2, column 1"},
        {"\"a\0b\""s, "line 1, column 3"},
        {"{\"a\": 1}\n\0\0\0"s, "line 2, column 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, &error).has_value()) << c.where;
        // The reason must speak of the NUL itself, not of some later syntax error.
        EXPECT_NE(error.find("NUL"), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

TEST(ValueJson, NonFiniteNumbersAreNotWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Value value;
        const char* where;
    };
    // The expected place joins dictionary keys with dots and puts list positions in brackets,
    // counted from 0: the second element's "price" under "items" is items[1].price. A value at the
    // top has no path, so its place is left empty.
    const Case cases[] = {
        {Value(nan), ""},
        {ValueDict{{"items", ValueList{ValueDict{}, ValueDict{{"id", int64_t{1}}, {"price", nan}}}}}, "items[1].price"},
        {ValueList{Value(int64_t{1}), ValueList{Value(inf)}}, "[1][0]"},
        {ValueDict{{"speed", -inf}}, "speed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Json::Write(c.value, true, &error).has_value()) << c.where;
        EXPECT_TRUE(error.find("number") != std::string::npos) << error;
        // Skips the check of the place for the value at the top.
        if (*c.where) {
            EXPECT_NE(error.find(std::string("at ") + c.where), std::string::npos) << error;
        }
    }
}

TEST(ValueJson, DeepNestingIsRefusedWithoutCrashing) {
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 512 levels are the deepest accepted text, and one more is refused. Both texts are well
    // formed, so depth alone makes the difference.
    EXPECT_TRUE(Json::Parse(nested(512)).has_value());
    std::string error;
    EXPECT_FALSE(Json::Parse(nested(513), &error).has_value());
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
    // Far past any stack: refused as soon as the limit is passed.
    EXPECT_FALSE(Json::Parse(std::string(1000000, '['), &error).has_value());
    EXPECT_FALSE(Json::Parse(std::string(200000, '{').insert(0, "{\"a\":"), &error).has_value());

    Value deep = ValueList{};
    // Wraps an empty list 600 times, which makes 601 levels. The writer has to refuse such a tree
    // too, as Parse would not read its text back.
    for (int i = 0; i < 600; ++i) deep = ValueList{std::move(deep)};
    EXPECT_FALSE(Json::Write(deep, true, &error).has_value());
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

TEST(ValueJson, TextThatIsNotUtf8IsWrittenWithReplacements) {
    LogCapture log;
    auto text = Json::Write(ValueDict{{"name", "bad \xff byte"}}, false);
    ASSERT_TRUE(text.has_value());
    // The three bytes in place of \xff are the UTF-8 form of U+FFFD, the replacement character.
    // The text around it is kept.
    EXPECT_EQ(*text, "{\"name\":\"bad \xef\xbf\xbd byte\"}");
    // Replacing loses data, so it is logged, yet the write still succeeds.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Json::Parse(*text).has_value());
}

// The writer writes the text itself: it must give, byte for byte, what the library's indented dump
// of the same document gives, since stored files and their readers were made with that form.
TEST(ValueJson, WrittenTextEqualsTheLibrarysDump) {
    // Covers the places where a hand-made writer easily differs: the ends of the integer range,
    // doubles on both sides of the switch to exponent form, a denormal, each short escape, control
    // characters, DEL, a NUL inside a text, and empty containers within others. The length 12 is
    // given because the text holds a NUL.
    const ValueList cases = {
        Value(), Value(true), Value(false), Value(int64_t{0}), Value(std::numeric_limits<int64_t>::min()),
        Value(std::numeric_limits<int64_t>::max()), Value(int32_t{-7}), Value(0.0), Value(-0.0), Value(0.25),
        Value(1.5e-5), Value(123456789012345.0), Value(1e14), Value(1.5e16), Value(-2.5e-300), Value(1.7976931348623157e308),
        Value(1.23e-310), Value(0.1f), Value(""), Value("plain"), Value("quote \" and backslash \\ and slash /"),
        Value(std::string("controls \b\f\n\r\t \x01\x1f\x7f end")), Value(std::string("nul \0 inside", 12)),
        Value("UTF-8: \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"), Value(ValueDict{}), Value(ValueList{}),
        Value(ValueDict{{"a", ValueList{Value(ValueDict{}), Value(ValueList{Value(ValueList{})}), Value(1.5)}},
                        {"b \"key\"", ValueDict{{"c", Value(int64_t{3})}}}}),
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        for (bool indented : {true, false}) {
            // Each value appears once as a member and twice in a list, so separators and two
            // depths of indentation are checked with it.
            const Value document = ValueDict{{"value", cases[i]}, {"list", ValueList{cases[i], cases[i]}}};
            // The library's document is made from our compact text, and ordered_json keeps the
            // member order. Parsing throws if that text is not valid JSON. An indent of -1 asks
            // the library for its compact form.
            const auto library = nlohmann::ordered_json::parse(WriteOk(document, false));
            // (Single-digit doubles with an exponent, where our files add a fraction, are left to the test above.)
            EXPECT_EQ(WriteOk(document, indented), library.dump(indented ? 4 : -1)) << "case " << i << (indented ? " indented" : " compact");
        }
    }
}

// Sequences that are not UTF-8 take the replacing path; every well-formed one is kept as it stands.
TEST(ValueJson, OnlyMalformedUtf8IsReplaced) {
    struct Case {
        const char* text;
        bool wellFormed;
    };
    // The well-formed ones sit at the edges of what UTF-8 allows, from U+0080 up to U+10FFFF, with
    // U+D7FF just below the surrogates. The others are a lone continuation byte, overlong forms,
    // the surrogate U+D800, values past U+10FFFF, sequences cut short and a lead byte followed by
    // an ordinary character.
    const Case cases[] = {
        {"\xc2\x80", true},          {"\xdf\xbf", true},          {"\xe0\xa0\x80", true},     {"\xed\x9f\xbf", true},
        {"\xef\xbf\xbf", true},      {"\xf0\x90\x80\x80", true},  {"\xf4\x8f\xbf\xbf", true}, {"\x80", false},
        {"\xc0\xaf", false},         {"\xc1\xbf", false},         {"\xe0\x80\xaf", false},    {"\xed\xa0\x80", false},
        {"\xf0\x80\x80\x80", false}, {"\xf4\x90\x80\x80", false}, {"\xf5\x80\x80\x80", false}, {"\xe2\x82", false},
        {"\xc3", false},             {"\xc3\x28", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The brackets put an ordinary character right after the sequence, so a cut one must not
        // swallow what follows it.
        const auto text = Json::Write(Value(std::string("<") + c.text + ">"), false);
        ASSERT_TRUE(text.has_value());
        // The text must come out unchanged exactly when the sequence is well formed, so both a
        // wrong replacement and an overlooked bad sequence fail here.
        EXPECT_EQ(*text == std::string("\"<") + c.text + ">\"", c.wellFormed) << *text;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.wellFormed ? 0u : 1u) << *text;
        // Even after a replacement the output has to be readable JSON.
        EXPECT_TRUE(Json::Parse(*text).has_value()) << *text;
    }
}

TEST(ValueJson, ValuesCopyAndMoveDeeply) {
    // Two dictionaries and a list deep, so that a copy sharing an inner level would let the change
    // below show through in the original.
    Value original = ValueDict{{"child", ValueDict{{"list", ValueList{Value(int64_t{1}), Value("x")}}}}};
    Value copy = original;
    (*copy.AsDict()->Find("child")->AsDict())["list"] = Value(false);
    EXPECT_TRUE(original.AsDict()->Find("child")->AsDict()->Find("list")->IsList());

    // Lifting a child over its own parent, by copy and by move.
    Value lifted = original;
    // The source lives inside the target. The assignment must take hold of the child before it
    // releases the old content, or it would read from destroyed memory.
    lifted = *lifted.AsDict()->Find("child");
    EXPECT_TRUE(lifted.AsDict()->Find("list")->IsList());
    // The same hazard with a move: the list belongs to the dictionary that is being replaced.
    lifted = std::move(*lifted.AsDict()->Find("list"));
    ASSERT_TRUE(lifted.IsList());
    EXPECT_EQ(lifted.AsList()->size(), 2u);

    // Exact kinds: no conversion on reads or comparisons.
    EXPECT_NE(Value(int32_t{1}), Value(int64_t{1}));
    EXPECT_NE(Value(1.0f), Value(1.0));
    // A reader with a fallback gives the fallback on any other kind, even where the number could
    // be converted: the integer 5 is not read as 5.0.
    EXPECT_EQ(Value(int64_t{5}).DoubleOr(-1.0), -1.0);
    EXPECT_EQ(Value(5.0).LongOr(-1), -1);
    EXPECT_EQ(Value("t").TextOr("f"), "t");
    EXPECT_STREQ(Engine::ToString(ValueKind::Float), "float");
}

// Large dictionaries switch to a hash index: lookups, replacement in place, removal and order must
// behave exactly as in small ones.
TEST(ValueJson, LargeDictionariesKeepOrderAndFindEveryKey) {
    ValueDict dict;
    const int count = 1000;
    for (int i = 0; i < count; ++i) dict.Set("key" + std::to_string(i), Value(int64_t{i}));
    // Set and operator[] on an existing key change the value where it stands. operator[] on a new
    // key appends it, which makes "added" the last entry.
    dict.Set("key500", Value("replaced"));
    dict["key998"] = Value(true);
    dict["added"] = Value(2.0);
    // Removes key0, key3 and so on up to key999, which is 334 keys. Each removal shifts the
    // entries behind it, so an index holding old positions would fail the lookups below.
    for (int i = 0; i < count; i += 3) EXPECT_TRUE(dict.Remove("key" + std::to_string(i)));
    EXPECT_FALSE(dict.Remove("key0"));
    // 1000 keys less 334 removed, plus "added", leaves 667.
    EXPECT_EQ(dict.Size(), static_cast<size_t>(count - 334 + 1));
    for (int i = 0; i < count; ++i) {
        const std::string key = "key" + std::to_string(i);
        // The keys touched above, key500 and key998, are not multiples of 3 and so remain.
        EXPECT_EQ(dict.Contains(key), i % 3 != 0) << key;
    }
    EXPECT_EQ(*dict.Find("key500"), Value("replaced"));
    EXPECT_EQ(*dict.Find("key998"), Value(true));
    EXPECT_EQ(dict.Items()[0].first, "key1");
    EXPECT_EQ(dict.Items().back().first, "added");
    ValueDict copy = dict;
    EXPECT_EQ(copy, dict);
    // Looked up in the copy, whose index must match its own entries.
    EXPECT_EQ(*copy.Find("key997"), Value(int64_t{997}));
    while (copy.Size() > 3) copy.Remove(copy.Items()[1].first);
    // The loop took out the second entry until three were left: key1, key998 and "added". Lookups
    // must still be right after shrinking from a large dictionary to a small one.
    EXPECT_EQ(copy.Items()[0].first, "key1");
    EXPECT_NE(copy.Find("added"), nullptr);
    EXPECT_EQ(copy.Find("key997"), nullptr);

    // Parsed in order, with a repeated key still kept in its first place.
    std::string text = "{";
    // Builds k1000 with 0, k999 with 1, down to k1 with 999. Each member ends in a comma, which
    // the repeated k1000 that follows makes valid.
    for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(count - i) + "\": " + std::to_string(i) + ",";
    text += "\"k1000\": -1}";
    Value parsed = ParseOk(text);
    // The repeated key adds no entry, so the count stays at 1000 and k1000 keeps the first place
    // with its last value, -1.
    ASSERT_EQ(parsed.AsDict()->Size(), static_cast<size_t>(count));
    EXPECT_EQ(parsed.AsDict()->Items()[0].first, "k1000");
    EXPECT_EQ(*parsed.AsDict()->Find("k1000"), Value(int64_t{-1}));
    EXPECT_EQ(*parsed.AsDict()->Find("k1"), Value(int64_t{count - 1}));
}

// A list written from items made one at a time must give the very text of the same dictionary
// holding those items as values: the stored form of a save does not depend on how it was written.
TEST(ValueJson, AStreamedListWritesTheTextOfItsValues) {
    const std::vector<ValueDict> records = {
        ValueDict{{"id", Value("0")}, {"value", Value(250.5)}},
        ValueDict{{"id", Value("quote \" \\ \n")}, {"value", Value(1e16)}, {"nested", ValueList{Value(ValueDict{})}}},
        ValueDict{},
        ValueDict{{"id", Value("UTF-8: \xc3\xa9 \xf0\x9f\x98\x80")}, {"value", Value(int64_t{-3})}},
    };
    // Kept apart from the records above, so that the replacing path is taken in its own case and
    // not in the others.
    const std::vector<ValueDict> withBadText = {ValueDict{{"id", Value("bad \xff byte")}, {"value", Value(0.1)}}};
    struct Case {
        const char* name;
        // The empty list under "items" marks where the streamed items go. Members before and after
        // it test that the separators come out right.
        ValueDict content;
        // Points to vectors that outlive the cases; the callback below copies items out of them by
        // position.
        const std::vector<ValueDict>* items;
    };
    const std::vector<ValueDict> none;
    const Case cases[] = {
        {"records between members", ValueDict{{"before", Value(int64_t{1})}, {"items", ValueList{}}, {"after", Value(1.5)}}, &records},
        {"no records", ValueDict{{"items", ValueList{}}}, &none},
        {"a member of that name deeper down keeps its value",
         ValueDict{{"inner", ValueDict{{"items", ValueList{Value(true)}}}}, {"items", ValueList{}}}, &records},
        {"without the member nothing is streamed", ValueDict{{"other", Value("x")}}, &records},
        {"text that is not UTF-8 (the replacing path)", ValueDict{{"items", ValueList{}}}, &withBadText},
    };
    for (const Case& c : cases) {
        for (const bool indented : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (indented ? "" : ", compact"));
            size_t made = 0;
            // Holds the member's name, the number of items and a function that makes the item at a
            // position. The function captures by reference, so the list must not outlive this
            // round of the loop.
            const Json::StreamedList list{"items", c.items->size(), [&](size_t i) {
                                              ++made;
                                              return (*c.items)[i];
                                          }};
            LogCapture log;
            const auto streamed = Json::Write(c.content, list, indented);
            ASSERT_TRUE(streamed.has_value());
            // Fill puts the same items into the dictionary as ordinary values, and that dictionary
            // written the usual way is the expected text. A list named "items" deeper down must
            // keep its own value in both.
            EXPECT_EQ(*streamed, WriteOk(Value(list.Fill(c.content)), indented));
            if (c.content.Contains("items")) {
                // A lower bound, because Fill gets its items from the same function and adds to
                // the count.
                EXPECT_GE(made, c.items->size());
            }
        }
    }
}

TEST(ValueJson, AStreamedItemThatCannotBeWrittenNamesItsPlace) {
    // The first item is writable and the second is not, so the position in the message must be
    // that of the failing item.
    const std::vector<ValueDict> items = {ValueDict{{"value", Value(1.0)}},
                                          ValueDict{{"value", Value(std::numeric_limits<double>::quiet_NaN())}}};
    const Json::StreamedList list{"items", items.size(), [&](size_t i) { return items[i]; }};
    std::string error;
    EXPECT_FALSE(Json::Write(ValueDict{{"items", ValueList{}}}, list, true, &error).has_value());
    // The whole message is compared. The path has the same form as for a list held as values, so a
    // reader cannot tell that the items were streamed.
    EXPECT_EQ(error, "not a number (NaN) at items[1].value");
}

} // namespace
