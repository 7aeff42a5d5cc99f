#include "core/text/ExtensionMethodsText.h"

#include "core/text/SystemLanguage.h"
#include "core/text/DeviceLanguage.h"
#include "core/text/TextLanguage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Qorv::ExtensionMethods {

namespace {

// Suffix by the number of divisions by 1000; the last one is kept for every larger number.
constexpr std::array<std::string_view, 10> kSuffixes{"", "k", "m", "b", "t", "aa", "ab", "bb", "cc", "dd"};
constexpr size_t kMaxDivisions = kSuffixes.size() - 1;

// 2^63: from here on a double no longer fits a 64-bit integer.
constexpr double kTwoPow63 = 9223372036854775808.0;

std::string_view Separator() {
    return TextLanguage::Get() == SystemLanguage::English ? std::string_view(",") : std::string_view(" ");
}

std::optional<std::string> NonFiniteText(double number) {
    if (std::isnan(number)) return std::string("NaN");
    if (std::isinf(number)) return std::string(number > 0 ? "Infinity" : "-Infinity");
    return std::nullopt;
}

// Decimal digits of the whole part of a finite, non-negative number. Below 2^63 exactly; above,
// every double is a whole number, and it is written with the shortest digits that read back as
// it (1e30 gives "1" and thirty zeros, not the binary value's tail of stray digits).
std::string WholeDigits(double magnitude) {
    if (magnitude < kTwoPow63) return std::to_string(static_cast<uint64_t>(magnitude));
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // exponent >= 18 while a double has at most 17 significant digits: only zeros are missing.
    digits.append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
    return digits;
}

// Groups of three from the right, the leftmost without leading zeros.
std::string Group(std::string_view digits, std::string_view separator) {
    if (digits.size() <= 3) return std::string(digits);
    std::string out;
    out.reserve(digits.size() + (digits.size() / 3) * separator.size());
    size_t first = digits.size() % 3;
    if (first == 0) first = 3;
    out.append(digits.substr(0, first));
    for (size_t at = first; at < digits.size(); at += 3) {
        out.append(separator);
        out.append(digits.substr(at, 3));
    }
    return out;
}

// Dividing by 1000 and truncating is dropping three digits, so the shortened text is exact
// whatever the size of the number; a value of 1,000,000 or more has at least seven digits.
std::string ShortMoney(std::string digits) {
    size_t divisions = 0;
    while (digits.size() >= 7 && divisions < kMaxDivisions) {
        digits.resize(digits.size() - 3);
        ++divisions;
    }
    return Group(digits, Separator()) + std::string(kSuffixes[divisions]);
}

std::string PlainNegative(double number) {
    const std::string digits = WholeDigits(-number);
    return digits == "0" ? digits : "-" + digits;
}

std::string TwoDigits(int64_t value) {
    return value >= 0 && value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

template <class F>
F RoundHalfEven(F value, int power) {
    if (!std::isfinite(value)) return value;
    const F scale = std::pow(F(10), static_cast<F>(power));
    // A scale below the smallest number: every finite value rounds to zero.
    if (scale == F(0)) return std::copysign(F(0), value);
    const F x = value * scale;
    if (!std::isfinite(x) || !std::isfinite(scale)) return value;
    F whole = std::floor(x);
    const F rest = x - whole;
    if (rest > F(0.5) || (rest == F(0.5) && std::fmod(whole, F(2)) != F(0))) whole += F(1);
    return whole / scale;
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Wrap(std::string_view tag, std::string_view value, std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2 * tag.size() + value.size() + 6);
    out.append("<").append(tag);
    if (!value.empty()) out.append("=").append(value);
    out.append(">").append(text).append("</").append(tag).append(">");
    return out;
}

template <class F>
std::string ShortestText(F v) {
    if (auto text = NonFiniteText(static_cast<double>(v))) return *text;
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), written.ptr);
}

} // namespace

std::string ToFormatNumber(double number) {
    if (auto text = NonFiniteText(number)) return *text;
    if (number < 0) return PlainNegative(number);
    return ShortMoney(WholeDigits(number));
}

std::string ToFormatNumber(int64_t number) {
    if (number < 0) return std::to_string(number);
    return ShortMoney(std::to_string(number));
}

std::string ToFormatNumber(int32_t number) { return ToFormatNumber(static_cast<int64_t>(number)); }

std::string ToFormatNumber(float number) { return ToFormatNumber(static_cast<double>(number)); }

std::string ToFormatRate(double number) {
    if (auto text = NonFiniteText(number)) return *text;
    if (number < 0.0 || number >= 100.0) return ToFormatNumber(number);
    const int64_t tenths = std::llround(number * 10.0);
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    const char* point = TextLanguage::Get() == SystemLanguage::English ? "." : ",";
    return std::to_string(tenths / 10) + point + std::to_string(tenths % 10);
}

std::string ToFormatNumberSimple(double number) {
    if (auto text = NonFiniteText(number)) return *text;
    if (number < 0) return PlainNegative(number);
    return Group(WholeDigits(number), Separator());
}

std::string FormatNumber(int64_t number) {
    if (number < 0) return std::to_string(number);
    return Group(std::to_string(number), " ");
}

int GetPow(double number) {
    if (!std::isfinite(number) || number <= 0) return 0;
    // log10 of a finite positive double lies within -324..309: the cast is always in range.
    return static_cast<int>(std::trunc(std::log10(number)));
}

std::string ToTime(int64_t seconds) {
    if (seconds < 0) {
        // -INT64_MIN does not exist; a second less is no visible difference at that length.
        const int64_t length = seconds == std::numeric_limits<int64_t>::min()
                                   ? std::numeric_limits<int64_t>::max()
                                   : -seconds;
        return "-" + ToTime(length);
    }
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds % 3600) / 60;
    const int64_t rest = seconds % 60;
    std::string out;
    if (seconds >= 3600) out = TwoDigits(hours) + ":";
    return out + TwoDigits(minutes) + ":" + TwoDigits(rest);
}

std::string ToTime(int seconds) { return ToTime(static_cast<int64_t>(seconds)); }

std::string ToTime(double seconds) {
    if (auto text = NonFiniteText(seconds)) return *text;
    // Held just inside the 64-bit range (2^63 itself is not a valid int64).
    const double held = std::clamp(std::trunc(seconds), -kTwoPow63 + 1024.0, kTwoPow63 - 1024.0);
    return ToTime(static_cast<int64_t>(held));
}

std::string ToTime(float seconds) { return ToTime(static_cast<double>(seconds)); }

std::string TimeFormat(int value) { return TwoDigits(value); }

std::string GetTimeString(const std::tm& date) {
    return TwoDigits(date.tm_hour) + ":" + TwoDigits(date.tm_min) + ":" + TwoDigits(date.tm_sec);
}

float Round(float value, int power) { return RoundHalfEven<float>(value, power); }

double Round(double value, int power) { return RoundHalfEven<double>(value, power); }

std::string FormatString(std::string_view text, std::string_view format) {
    std::map<TextParameter, std::string> parameters;
    while (!format.empty()) {
        const size_t end = format.find(';');
        const std::string_view item = format.substr(0, end);
        format = end == std::string_view::npos ? std::string_view() : format.substr(end + 1);

        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string key = Lower(Trim(item.substr(0, colon)));
        const std::string_view value = Trim(item.substr(colon + 1));
        if (value.empty()) continue;
        if (key == "color") parameters[TextParameter::Color] = std::string(value);
        else if (key == "size") parameters[TextParameter::Size] = std::string(value);
        else if (key == "style") parameters[TextParameter::Style] = std::string(value);
    }
    return FormatString(text, parameters);
}

std::string FormatString(std::string_view text, const std::map<TextParameter, std::string>& parameters) {
    std::string out(text);
    const auto find = [&](TextParameter part) -> std::string_view {
        const auto it = parameters.find(part);
        return it == parameters.end() ? std::string_view() : Trim(it->second);
    };
    if (const auto color = find(TextParameter::Color); !color.empty()) out = Wrap("color", color, out);
    if (const auto size = find(TextParameter::Size); !size.empty()) out = Wrap("size", size, out);
    std::string_view styles = find(TextParameter::Style);
    while (!styles.empty()) {
        const size_t end = styles.find(',');
        const std::string_view name = Trim(styles.substr(0, end));
        styles = end == std::string_view::npos ? std::string_view() : styles.substr(end + 1);
        if (!name.empty()) out = Wrap(name, {}, out);
    }
    return out;
}

std::string ToStringColor(RichColor color) { return Lower(ToString(color)); }

std::string ToHex(const glm::vec4& color) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int channel = 0; channel < 3; ++channel) {
        const float c = color[channel];
        // Channels beyond 0..1 (bright colours) would not fit two digits; NaN counts as 0.
        const float held = std::isnan(c) ? 0.0f : std::clamp(c, 0.0f, 1.0f);
        const int v = static_cast<int>(held * 255.0f);
        out += kDigits[(v >> 4) & 0xF];
        out += kDigits[v & 0xF];
    }
    return out;
}

std::string FormatList(std::string_view format, std::span<const std::string> arguments) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if (c == '}') {
            // "}}" is an escaped brace; a lone "}" stays.
            out += '}';
            at += (at + 1 < format.size() && format[at + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            out += '{';
            at += 2;
            continue;
        }
        // "{" digits "}": at most nine digits, so the index cannot overflow.
        size_t end = at + 1;
        while (end < format.size() && end - at <= 9 && format[end] >= '0' && format[end] <= '9') ++end;
        if (end > at + 1 && end < format.size() && format[end] == '}') {
            size_t index = 0;
            for (size_t i = at + 1; i < end; ++i) index = index * 10 + static_cast<size_t>(format[i] - '0');
            if (index < arguments.size()) {
                out += arguments[index];
                at = end + 1;
                continue;
            }
        }
        // Not a placeholder we can fill: keep the brace and read on from the next character.
        out += '{';
        ++at;
    }
    return out;
}

namespace Detail {

std::string ArgumentText(double v) { return ShortestText(v); }

std::string ArgumentText(float v) { return ShortestText(v); }

} // namespace Detail

} // namespace Qorv::ExtensionMethods
