#pragma once

#include "core/text/RichColor.h"
#include "core/text/TextParameter.h"

#include <glm/vec4.hpp>

#include <concepts>
#include <cstdint>
#include <ctime>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text utilities shared by every screen and log line: money and clock texts, rounding, rich-text
// wrapping, colour names and {0}-style formats. Other files add their own functions to this
// namespace.
namespace Qorv::ExtensionMethods {

/// Short money text: the number (truncated toward zero) with thousands groups and a magnitude
/// suffix k, m, b, t, aa, ab, bb, cc, dd, so at most six digits stand before the suffix. From
/// 1e33 on the suffix stays dd and the digits keep growing. The group separator is "," when the
/// language texts are shown in (TextLanguage) is English, else a blank. Negative numbers give their plain text, without
/// groups or suffix. Infinity and NaN give "Infinity", "-Infinity" and "NaN".
std::string ToFormatNumber(double number);
/// As ToFormatNumber(double), computed on the whole number itself, so it is exact also above 2^53.
std::string ToFormatNumber(int64_t number);
std::string ToFormatNumber(int32_t number);
std::string ToFormatNumber(float number);

/// A rate shown per second ("20.9"): as ToFormatNumber, but a figure from 0 to below 100 is
/// rounded to tenths (the decimal point is "." when the texts are shown in English, else ","), and
/// whole tenths give the whole number: a small income is not shown a unit below what it pays.
std::string ToFormatRate(double number);

/// The number truncated toward zero with thousands groups (separator as for ToFormatNumber) and no
/// suffix; numbers below 1000, negative ones included, give their plain text.
std::string ToFormatNumberSimple(double number);

/// The number with thousands groups, always separated by a blank; negative numbers and numbers
/// below 1000 give their plain text.
std::string FormatNumber(int64_t number);

/// The whole part of the base-10 logarithm; 0 for zero, negative and non-finite numbers.
int GetPow(double number);

/// Clock text of a duration in seconds: "mm:ss" below an hour, "hh:mm:ss" from an hour on, with
/// hours not limited to two digits ("100:00:00"). A negative duration gives "-" and the text of
/// its length.
std::string ToTime(int seconds);
std::string ToTime(int64_t seconds);
/// As ToTime(int64_t) after truncation toward zero. Infinity and NaN give the texts of
/// ToFormatNumber; durations beyond the 64-bit range are held at its ends.
std::string ToTime(double seconds);
std::string ToTime(float seconds);

/// The number's text with "0" in front when it is 0 to 9; negative numbers give their plain text.
std::string TimeFormat(int value);

/// The clock time of a broken-down date as "hh:mm:ss" (hour 0 to 23).
std::string GetTimeString(const std::tm& date);

/// The value rounded to `power` decimal places, an exact half going to the even neighbour
/// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Computes in single precision. Non-finite values,
/// and values too large to scale, come back unchanged.
float Round(float value, int power);
/// As Round(float, int), in double precision.
double Round(double value, int power);

/// Wraps the text in rich-text tags described by a format of ";"-separated key:value items:
/// "color" (<color=v>), "size" (<size=v>) and "style" (a ","-separated list of tag names, each
/// wrapped in turn, the last outermost). Keys ignore case; other keys, items without ":" and empty
/// values are skipped; of a key named twice the last value counts. Colour goes innermost, then
/// size, then the styles.
std::string FormatString(std::string_view text, std::string_view format);
/// The same from the parts and their values.
std::string FormatString(std::string_view text, const std::map<TextParameter, std::string>& parameters);

/// The colour's name in lower case ("magenta").
std::string ToStringColor(RichColor color);

/// "#RRGGBB" of a colour whose channels (red, green, blue, alpha) run from 0 to 1; each channel is
/// (int)(channel * 255) in two upper-case hexadecimal digits, held to 0..255; alpha is dropped.
std::string ToHex(const glm::vec4& color);

/// Fills a composite format: {0}, {1}, ... take the text of the argument of that index, "{{" and
/// "}}" stand for single braces. A placeholder without its argument, or a malformed one ("{x}",
/// "{0:N2}", an unclosed "{"), stays as written: formats are often translations, so outside data.
std::string FormatList(std::string_view format, std::span<const std::string> arguments);

namespace Detail {

/// Text of a format argument.
inline std::string ArgumentText(std::string_view v) { return std::string(v); }
inline std::string ArgumentText(const std::string& v) { return v; }
inline std::string ArgumentText(const char* v) { return v ? std::string(v) : std::string(); }
inline std::string ArgumentText(char v) { return std::string(1, v); }
inline std::string ArgumentText(bool v) { return v ? "True" : "False"; }
/// Shortest text that reads back as the same number ("250.5", "3"); non-finite as ToFormatNumber.
std::string ArgumentText(double v);
std::string ArgumentText(float v);

template <class T>
concept HasToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

template <class T>
std::string ArgumentText(const T& v)
    requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             (std::is_integral_v<T> || std::is_enum_v<T> || HasToString<T>))
{
    if constexpr (HasToString<T>) return ToString(v);
    else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<long long>(v));
    else return std::to_string(v);
}

} // namespace Detail

/// Fills a composite format from arguments of any text, number, bool or named enum type
/// (enums give their name): Format("Key was not found '{0}'", key).
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::vector<std::string> texts{Detail::ArgumentText(arguments)...};
    return FormatList(format, texts);
}

} // namespace Qorv::ExtensionMethods
