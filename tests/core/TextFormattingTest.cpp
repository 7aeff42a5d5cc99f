/*
 * Checks the text helpers against tables of exact results: money and rates, durations, rounding,
 * rich-text tags, colour codes and placeholder substitution. Most tests loop over a table and
 * stream the input into the failure message, so a failing row can be told from the others.
 * Separators in money texts follow the device language, which those tests pin with a
 * ScopedDeviceLanguage before formatting. Many rows sit at limits, such as the ends of integer
 * ranges, NaN, infinities and exact halves.
 */
#include "core/text/ExtensionMethodsText.h"
#include "core/text/RichColor.h"
#include "core/text/SystemLanguage.h"
#include "core/text/TextParameter.h"
#include "tests/core/Doubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace Qorv;
using namespace Qorv::ExtensionMethods;
using Qorv::Testing::ScopedDeviceLanguage;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected text holds for the language that the test using the row has set.
struct NumberCase {
    double number;
    std::string expected;
};

} // namespace

TEST(MoneyText, ShortensWithSuffixAndCommaInEnglish) {
    ScopedDeviceLanguage english(SystemLanguage::English);
    // Groups of three digits are cut off, not rounded, until at most six digits remain, and each
    // cut moves on to the next suffix: 1234567 loses 567 and gives 1,234k, while 1e9 loses two
    // groups and gives 1,000m. Finite negative numbers get neither separators nor a suffix, and
    // -0.5 loses its sign along with its fraction.
    const std::vector<NumberCase> cases = {
        {0, "0"},
        {12.9, "12"},
        {999.99, "999"},
        {1001, "1,001"},
        {999999, "999,999"},
        {1000000, "1,000k"},
        {1000005, "1,000k"},
        {1234567, "1,234k"},
        {1e9, "1,000m"},
        {1002003004, "1,002m"},
        {5e15, "5,000t"},
        {1e30, "1,000dd"},
        // The double nearest 1e23 lies just below it; dividing it by 1000 six times in floating
        // point would give 99,999ab.
        {1e23, "100,000ab"},
        // Past dd there is no further suffix: the digits grow instead of the suffix vanishing.
        {1e33, "1,000,000dd"},
        {1e36, "1,000,000,000dd"},
        {-5000, "-5000"},
        {-5e6, "-5000000"},
        {-0.5, "0"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {kNaN, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToFormatNumber(c.number), c.expected) << c.number;
    // 1234567 is below 2^24, so a float holds it exactly and the result must match the double's.
    EXPECT_EQ(ToFormatNumber(1234567.0f), "1,234k");
    EXPECT_EQ(ToFormatNumber(int32_t{1001}), "1,001");
}

TEST(MoneyText, BlankSeparatorInOtherLanguages) {
    ScopedDeviceLanguage german(SystemLanguage::German);
    EXPECT_EQ(ToFormatNumber(999999.0), "999 999");
    EXPECT_EQ(ToFormatNumber(1234567.0), "1 234k");
    EXPECT_EQ(ToFormatNumber(1e33), "1 000 000dd");
    EXPECT_EQ(ToFormatNumberSimple(1234567.8), "1 234 567");
}

TEST(MoneyText, RatesKeepTheirTenthsBelowAHundred) {
    ScopedDeviceLanguage english(SystemLanguage::English);
    // Below a hundred a rate is rounded to one decimal and a zero decimal is dropped: 20.96 gives
    // 21 and 99.96 gives 100. From a hundred up the fraction is cut off instead, so 100.7 gives
    // 100. The negative -2.5 loses its fraction too.
    const std::vector<NumberCase> cases = {
        {20.90, "20.9"}, {20.96, "21"}, {0.04, "0"}, {0.05, "0.1"}, {7.0, "7"},
        {99.94, "99.9"}, {99.96, "100"}, {100.7, "100"}, {123456.0, "123,456"}, {-2.5, "-2"}, {kNaN, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToFormatRate(c.number), c.expected) << c.number;
    // Takes over from the English guard while both are in scope; the decimal sign changes to a
    // comma along with the language.
    ScopedDeviceLanguage german(SystemLanguage::German);
    EXPECT_EQ(ToFormatRate(20.9), "20,9");
}

TEST(MoneyText, HugeAndExtremeNumbersStayBoundedAndExact) {
    ScopedDeviceLanguage english(SystemLanguage::English);
    // The largest double: 309 digits, 27 of them dropped for dd, the rest grouped.
    const std::string largest = ToFormatNumber(std::numeric_limits<double>::max());
    // After the cut 282 digits are left, a multiple of three, so the first group is a full one.
    EXPECT_EQ(largest.substr(0, 7), "179,769");
    EXPECT_EQ(largest.substr(largest.size() - 2), "dd");
    // 282 digits form 94 groups with 93 separators between them, and dd adds two characters.
    EXPECT_EQ(largest.size(), 282u + 93u + 2u); // digits, separators, suffix
    // The double nearest 1e300 is not exactly that power of ten, yet plain zeros are expected: the
    // digits come from the short decimal form, not from the full binary value.
    EXPECT_EQ(ToFormatNumber(-1e300), "-1" + std::string(300, '0'));

    // Whole numbers are shortened on their own digits, never through a double.
    const std::vector<std::pair<int64_t, std::string>> longs = {
        {999'999'999'999'999'999, "999,999t"},
        {std::numeric_limits<int64_t>::max(), "9,223aa"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {1'000'000, "1,000k"},
        {-1, "-1"},
    };
    // As a double, 999999999999999999 would round up to 1e18 and come out as 1,000aa. The lowest
    // int64_t has no positive counterpart in its type, so its digits cannot be had by simply
    // negating it.
    for (const auto& [number, expected] : longs) EXPECT_EQ(ToFormatNumber(number), expected) << number;
}

TEST(MoneyText, SimpleAndBlankGroupedForms) {
    ScopedDeviceLanguage english(SystemLanguage::English);
    // This form groups but never shortens, so 1e21 keeps all its digits. Fractions are cut off,
    // and negative numbers stay ungrouped.
    const std::vector<NumberCase> simple = {
        {1234567.8, "1,234,567"}, {0, "0"}, {999, "999"}, {1000, "1,000"},
        {-1234.5, "-1234"}, {1e21, "1,000,000,000,000,000,000,000"}, {kNaN, "NaN"}, {-kInf, "-Infinity"},
    };
    for (const auto& c : simple) EXPECT_EQ(ToFormatNumberSimple(c.number), c.expected) << c.number;

    // English is still set here, yet the separator is a blank: FormatNumber does not follow the
    // device language.
    EXPECT_EQ(FormatNumber(1234567), "1 234 567");
    EXPECT_EQ(FormatNumber(1000), "1 000");
    EXPECT_EQ(FormatNumber(999), "999");
    EXPECT_EQ(FormatNumber(-1234), "-1234");
}

TEST(MoneyText, GetPowIsTheWholePartOfTheLogarithm) {
    // The logarithm is cut toward zero, not down: 0.5 has about -0.3 and gives 0, while 999 has
    // just under 3 and gives 2. Zero, negative and non-finite numbers give 0 as well, so a result
    // of 0 does not prove a number between 1 and 10.
    const std::vector<std::pair<double, int>> cases = {
        {1000, 3}, {999, 2}, {1, 0}, {0.5, 0}, {0.01, -2}, {1e308, 308},
        {0, 0}, {-10, 0}, {kInf, 0}, {kNaN, 0},
    };
    for (const auto& [number, expected] : cases) EXPECT_EQ(GetPow(number), expected) << number;
}

TEST(ClockText, DurationsTable) {
    // Hours appear from 3600 seconds on and are never turned into days: 360000 gives 100:00:00.
    // The lowest int is 2147483648 seconds below zero, which is 596523 hours and 848 seconds, or
    // 14:08; its size does not fit an int.
    const std::vector<std::pair<int, std::string>> ints = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3599, "59:59"}, {3600, "01:00:00"},
        {3661, "01:01:01"}, {3725, "01:02:05"}, {360000, "100:00:00"},
        {-59, "-00:59"}, {-3661, "-01:01:01"},
        {std::numeric_limits<int>::min(), "-596523:14:08"},
    };
    for (const auto& [seconds, expected] : ints) EXPECT_EQ(ToTime(seconds), expected) << seconds;

    // Fractions are cut toward zero before the split, so -0.5 turns into a plain 00:00 without a
    // sign. 4e9 is beyond int and leaves 400 seconds after 1111111 hours, hence 06:40.
    const std::vector<std::pair<double, std::string>> doubles = {
        {59.9, "00:59"}, {3600.99, "01:00:00"}, {-0.5, "00:00"}, {-59.9, "-00:59"},
        {4e9, "1111111:06:40"}, {kNaN, "NaN"}, {kInf, "Infinity"},
    };
    for (const auto& [seconds, expected] : doubles) EXPECT_EQ(ToTime(seconds), expected) << seconds;
    EXPECT_EQ(ToTime(59.9f), "00:59");
    EXPECT_EQ(ToTime(int64_t{90000}), "25:00:00");
    // Far beyond any real duration: held at the ends of the 64-bit range, never undefined.
    EXPECT_EQ(ToTime(1e300), "2562047788015215:13:04");
    // Both ends read alike apart from the sign. The limit is 2^63 - 1024, the largest double below
    // 2^63; it lies 784 seconds past a full hour, which gives 13:04.
    EXPECT_EQ(ToTime(-1e300), "-2562047788015215:13:04");
}

TEST(ClockText, TwoDigitFieldsAndTimeOfDay) {
    EXPECT_EQ(TimeFormat(0), "00");
    EXPECT_EQ(TimeFormat(9), "09");
    EXPECT_EQ(TimeFormat(10), "10");
    EXPECT_EQ(TimeFormat(123), "123");
    // Two digits are a minimum for numbers from zero up: 123 is not shortened, and a negative
    // number gets no leading zero.
    EXPECT_EQ(TimeFormat(-5), "-5");

    std::tm morning{};
    morning.tm_hour = 7;
    morning.tm_min = 5;
    morning.tm_sec = 9;
    EXPECT_EQ(GetTimeString(morning), "07:05:09");
    std::tm late{};
    late.tm_hour = 23;
    late.tm_min = 59;
    late.tm_sec = 59;
    EXPECT_EQ(GetTimeString(late), "23:59:59");
}

TEST(Rounding, HalfToEvenInDoublePrecision) {
    struct Case {
        double value;
        int power;
        double expected;
    };
    // The power counts decimals, and a negative one counts places left of the point: 1250 at -2 is
    // 12.5 hundreds, a tie that goes to the even 12 and so to 1200, while 1350 goes to 1400. 0.125
    // and 0.375 are exact in binary, so at two decimals they are real ties too.
    const std::vector<Case> cases = {
        {0.5, 0, 0},       {1.5, 0, 2},          {2.5, 0, 2},        {3.5, 0, 4},
        {-2.5, 0, -2},     {-3.5, 0, -4},        {-0.4, 0, 0},       {2.6, 0, 3},
        {0.125, 2, 0.12},  {0.375, 2, 0.38},     {1234.5678, 2, 1234.57},
        {1250, -2, 1200},  {1350, -2, 1400},     {7, 3, 7},
        // Too large to scale by 10^20: comes back unchanged rather than as infinity.
        {1e300, 20, 1e300},
        // Rounding to a multiple of 10^400 leaves nothing of a finite number.
        {5, -400, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.value, c.power), c.expected) << c.value << " to " << c.power;
    // NaN equals nothing, itself included, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(Round(kNaN, 2)));
    EXPECT_EQ(Round(kInf, 2), kInf);
}

TEST(Rounding, HalfToEvenInSinglePrecision) {
    struct Case {
        float value;
        int power;
        float expected;
    };
    // 12.345 at one decimal is about 123.45 tenths, which gives 123 and so 12.3. Scaling 1e30 by
    // 10^20 would pass the float range, so that value comes back unchanged.
    const std::vector<Case> cases = {
        {0.5f, 0, 0.0f}, {1.5f, 0, 2.0f}, {2.5f, 0, 2.0f}, {-2.5f, 0, -2.0f},
        {0.125f, 2, 0.12f}, {12.345f, 1, 12.3f}, {1e30f, 20, 1e30f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Round(c.value, c.power), c.expected) << c.value << " to " << c.power;
}

TEST(RichText, FormatStringTable) {
    struct Case {
        std::string format;
        std::string expected;
    };
    // Items are split at semicolons, name from value at the colon, and styles at commas. Names
    // ignore case and surrounding blanks, and the last of two equal names wins. Unknown names and
    // empty values add no tag. The colour tag sits innermost, then size, b and i.
    const std::vector<Case> cases = {
        {"color:red;size:20;style:b,i", "<i><b><size=20><color=red>T</color></size></b></i>"},
        {"color:magenta", "<color=magenta>T</color>"},
        {"COLOR:red", "<color=red>T</color>"},
        // The order of the tags is fixed, whatever the order of the items.
        {"style:b;size:20;color:#FF00FF", "<b><size=20><color=#FF00FF>T</color></size></b>"},
        {" color : red ", "<color=red>T</color>"},
        {";;style:b,,i;", "<i><b>T</b></i>"},
        {"color:red;color:blue", "<color=blue>T</color>"},
        {"weight:bold", "T"},
        {"", "T"},
        {"color", "T"},
        {"color:", "T"},
        {"size:;style:", "T"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatString("T", c.format), c.expected) << c.format;

    EXPECT_EQ(FormatString("T", {{TextParameter::Style, "b"}, {TextParameter::Color, "red"}}),
              "<b><color=red>T</color></b>");
    // The map type is spelled out because bare braces could just as well mean an empty format
    // string.
    EXPECT_EQ(FormatString("T", std::map<TextParameter, std::string>{}), "T");
}

TEST(RichText, ColourNamesAndHexCodes) {
    EXPECT_EQ(ToStringColor(RichColor::Magenta), "magenta");
    EXPECT_EQ(ToStringColor(RichColor::Darkblue), "darkblue");
    EXPECT_EQ(ToStringColor(RichColor::Lightblue), "lightblue");
    // No colour has the number 4, so the number itself is written instead of a name.
    EXPECT_EQ(ToStringColor(static_cast<RichColor>(4)), "4");

    // Channels are cut to whole steps, not rounded: 0.5 times 255 is 127.5 and gives 7F. The
    // fourth component, 0.3 here, does not appear in the code.
    EXPECT_EQ(ToHex({1.0f, 0.0f, 0.5f, 0.3f}), "#FF007F");
    EXPECT_EQ(ToHex({0.2f, 0.4f, 0.6f, 1.0f}), "#336699");
    EXPECT_EQ(ToHex({0.0f, 0.0f, 0.0f, 1.0f}), "#000000");
    // Channels beyond 0..1 are held there instead of spilling into a third digit.
    EXPECT_EQ(ToHex({2.0f, -1.0f, std::nanf(""), 1.0f}), "#FF0000");
}

TEST(RichText, EnumNumbersAndNames) {
    using Engine::EnumNames;
    // There are 20 names although Yellow has number 21, so the numbering has gaps and a count must
    // not be used as an upper bound for the values.
    EXPECT_EQ(EnumNames<RichColor>::Count(), 20u);
    EXPECT_EQ(static_cast<int>(RichColor::Aqua), 0);
    EXPECT_EQ(static_cast<int>(RichColor::Darkblue), 5);
    EXPECT_EQ(static_cast<int>(RichColor::Red), 17);
    EXPECT_EQ(static_cast<int>(RichColor::Yellow), 21);
    EXPECT_EQ(EnumNames<RichColor>::ParseIgnoreCase("lime"), RichColor::Lime);
    EXPECT_EQ(EnumNames<TextParameter>::Count(), 3u);
    EXPECT_EQ(static_cast<int>(TextParameter::Style), 2);
    EXPECT_EQ(ToString(TextParameter::Size), "Size");
}

TEST(PlaceholderFormat, MalformedOrUnknownPlaceholdersStayAsWritten) {
    struct Case {
        std::string format;
        std::vector<std::string> arguments;
        std::string expected;
    };
    // Only digits between single braces make a placeholder, and leading zeros are allowed: {01} is
    // argument 1. Doubled braces stand for one literal brace, so {{{0}}} gives {a}. An index
    // without an argument stays as written, even one too long for an integer. Inserted text is not
    // scanned again: the argument {1} in the last row comes out unchanged.
    const std::vector<Case> cases = {
        {"Key was not found '{0}'", {"x"}, "Key was not found 'x'"},
        {"{0} and {1}", {"a", "b"}, "a and b"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{01}", {"a", "b"}, "b"},
        {"{2}", {"a"}, "{2}"},
        {"{0}", {}, "{0}"},
        {"{x} {0", {"a"}, "{x} {0"},
        {"{0:N2} {0,5}", {"a"}, "{0:N2} {0,5}"},
        {"{ 0 }", {"a"}, "{ 0 }"},
        {"{-1}", {"a"}, "{-1}"},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
        {"{{0}} {0}", {"a"}, "{0} a"},
        {"{{{0}}}", {"a"}, "{a}"},
        {"}", {}, "}"},
        {"{", {}, "{"},
        {"{}", {"a"}, "{}"},
        {"", {"a"}, ""},
        {"a value {0} with {braces}", {"{1}"}, "a value {1} with {braces}"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatList(c.format, c.arguments), c.expected) << c.format;
}

TEST(PlaceholderFormat, ArgumentsOfMixedTypes) {
    // A bool is written as True, an enum by its name and a char as the character, not its code.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5}", std::string("s"), 42, 2.5, true, RichColor::Red, 'c'),
              "s 42 2.5 True Red c");
    // 0.1f must be written from its own precision; widened to double first, it would show as
    // 0.10000000149. A whole double such as 250.0 gets no decimals.
    EXPECT_EQ(Format("{0}|{1}|{2}", int64_t{-9'000'000'000}, 0.1f, 250.0), "-9000000000|0.1|250");
    EXPECT_EQ(Format("{0}", kNaN), "NaN");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    // A null C string counts as empty text. The cast gives the null pointer a character type, so
    // that it is handled as a string argument.
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
}
