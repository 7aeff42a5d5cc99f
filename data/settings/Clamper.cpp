/*
 * Holds a current value between two bounds, with arithmetic, JSON and display text around it. Most
 * changes to the value end in Clamp, which pulls it back into the range, but the constructors and
 * some setters store numbers as given. The text methods build on two helpers: FloatText writes a
 * float in full and WholeText cuts it to a whole number.
 */
#include "data/settings/Clamper.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Qorv {

namespace {

// A Clamper key holds a 32-bit float in dictionaries built in memory and a double (or a whole
// number) in parsed JSON text; anything else is the wrong kind and reads as 0 with the usual line.
float ReadNumber(const Engine::ValueDict* dictionary, const char* key) {
    if (dictionary) {
        if (const Engine::Value* value = dictionary->Find(key); value && value->IsDouble()) {
            // This branch takes the value without Extract, so it has to mark the key as read
            // itself.
            JsonHelper::MarkKeyRead(dictionary, key);
            const double d = *value->AsDouble();
            // A double beyond the float range would become infinite and poison every sum.
            if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))
                return static_cast<float>(d);
            Engine::Log::Error(ExtensionMethods::Format("Can't convert '{0}' to format '{1}', it '{2}'", key,
                                                        "float", "double out of the float range"));
            return 0.0f;
        }
    }
    // Floats, whole numbers, wrong kinds, absent keys and a null dictionary all end up here.
    return ExtensionsBase::Extract<float>(dictionary, key);
}

} // namespace

// Writes plain decimals for exponents from -5 to 14 and E notation outside them. The number is
// first split into its digits and a decimal exponent, then put together again: 12.5 arrives as
// "1.25e+01" and becomes digits "125" with exponent 1.
std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 48> buffer{};
    // The shortest digits that read back as the same float, "d.ddde+XX" whatever the locale.
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
    const size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    const bool negative = !mantissa.empty() && mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars does not accept a leading plus sign.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            // For 0.00012 the exponent is -4 and the digits are "12", so three zeros follow the
            // point.
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            // The number of digits before the point: 12.5 has 2 and splits into "12" and "5",
            // while 1500 has 4 and pads "15" with two zeros.
            const size_t whole = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += '.';
                out += digits.substr(whole);
            }
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    // The exponent has at least two digits: 0.00000015 becomes "1.5E-07".
    if (magnitude.size() < 2) out += '0';
    out += magnitude;
    return out;
}

// Cuts toward zero, so -2.7 gives "-2"; NaN gives "0".
std::string WholeText(float value) {
    if (std::isnan(value)) return "0";
    const float cut = std::trunc(value);
    // Converting a float outside the int range is undefined: hold it at the ends first.
    if (cut >= 2147483648.0f) return std::to_string(std::numeric_limits<int32_t>::max());
    // The lower test is strict because -2147483648 itself fits an int32_t, while the upper limit
    // 2147483648 does not.
    if (cut < -2147483648.0f) return std::to_string(std::numeric_limits<int32_t>::min());
    return std::to_string(static_cast<int32_t>(cut));
}

// A single value makes a full range: current starts at max, above a min of 0.
Clamper::Clamper(float value) : min(0.0f), current(value), max(value) {}

Clamper::Clamper(float currentValue, float maxValue) : min(0.0f), current(currentValue), max(maxValue) {}

Clamper::Clamper(float minValue, float currentValue, float maxValue)
    : min(minValue), current(currentValue), max(maxValue) {}

Clamper::Clamper(const Engine::ValueDict* dictionary)
    : min(ReadNumber(dictionary, "min")),
      current(ReadNumber(dictionary, "current")),
      max(ReadNumber(dictionary, "max")) {}

Clamper::Clamper(glm::vec2 vector) : min(0.0f), current(vector.x), max(vector.y) {}

// Position within the range: 15 between 10 and 30 gives 0.25. An empty or inverted range gives 0,
// which also avoids dividing by zero.
float Clamper::Percent() const { return max > min ? (current - min) / (max - min) : 0.0f; }

float Clamper::RandomValue() const { return Engine::Random::Range(min, max); }

// The lower bound is applied last and wins if the bounds are inverted: with min 5 and max 3, a
// current of 4 goes to 3 and then to 5.
void Clamper::Clamp() {
    if (current >= max) current = max;
    if (current <= min) current = min;
}

void Clamper::Plus(float value) {
    current += value;
    Clamp();
}

void Clamper::Set(const Clamper& other) {
    min = other.min;
    current = other.current;
    max = other.max;
}

void Clamper::Set(float value) {
    current = value;
    Clamp();
}

// Stores both numbers without clamping, unlike the overload with one value.
void Clamper::Set(float value, float maxValue) {
    current = value;
    max = maxValue;
}

void Clamper::AdditionByPercent(const Clamper& value) {
    // The drawn number is a fraction of this object's max, not of its current value: a draw of 0.2
    // with max 50 adds 10.
    const float r = Engine::Random::Range(value.min, value.max);
    current = std::min(max, current + r * max);
    if (min >= current) current = min;
}

// Rounds upward, so 2.1 becomes 3 and -1.5 becomes -1; ordered bounds stay ordered.
void Clamper::ToInt() {
    min = std::ceil(min);
    current = std::ceil(current);
    max = std::ceil(max);
}

Engine::ValueDict Clamper::Serialize() const {
    return Engine::ValueDict{{"min", Engine::Value(min)},
                             {"current", Engine::Value(current)},
                             {"max", Engine::Value(max)},
                             {"relax", Engine::Value(relax)}};
}

std::string Clamper::ToString() const { return WholeText(current) + " | " + FloatText(max); }

std::string Clamper::ToString(SettingName name) const {
    switch (name) {
    // Damage is shown as a range, with the lower end cut to a whole number and the upper end in
    // full; the other settings show only max.
    case SettingName::Damage: return WholeText(min) + " - " + FloatText(max);
    case SettingName::Speed: {
        // Designer speeds are metres per second; 3.6 turns them into km/h.
        const float whole = std::isnan(max) ? 0.0f : std::trunc(max);
        // The speed is cut before the conversion: 10.5 counts as 10 and shows as "36 km/h".
        return FloatText(whole * 3.6f) + " km/h";
    }
    case SettingName::AngularSpeed: return WholeText(max) + "°/sec";
    case SettingName::Cooldown: return WholeText(max) + " sec";
    case SettingName::Radius: return WholeText(max) + " m";
    default: return WholeText(max);
    }
}

std::string Clamper::Info() const { return FloatText(min) + " | " + WholeText(current) + " | " + FloatText(max); }

// Shifts the bounds as well as the value, and clamps only once all three have moved, so the value
// is held to the new range: 0, 5, 10 plus 1, 2, 3 gives 1, 7, 13.
Clamper& Clamper::operator+=(const Clamper& other) {
    min += other.min;
    current += other.current;
    max += other.max;
    Clamp();
    return *this;
}

Clamper& Clamper::operator-=(const Clamper& other) {
    min -= other.min;
    current -= other.current;
    max -= other.max;
    // A lowered max can pull the value down: 0, 9, 10 minus 0, 1, 5 leaves 8 against a max of 5,
    // so current becomes 5.
    Clamp();
    return *this;
}

// A positive k scales the range and the value alike, so Percent stays the same apart from float
// rounding.
Clamper& Clamper::operator*=(float k) {
    min *= k;
    current *= k;
    max *= k;
    Clamp();
    return *this;
}

Clamper& Clamper::operator/=(float k) {
    // A zero divisor would turn every bound into infinity or NaN for good.
    if (k == 0.0f) {
        Engine::Log::Error("Clamper divided by zero: " + Info() + " kept");
        return *this;
    }
    min /= k;
    current /= k;
    max /= k;
    Clamp();
    return *this;
}

// Moves only the current value; the overload that takes a Clamper moves the bounds too.
Clamper& Clamper::operator+=(float v) {
    current += v;
    Clamp();
    return *this;
}

Clamper& Clamper::operator-=(float v) {
    current -= v;
    Clamp();
    return *this;
}

void Clamper::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, min);
    QORV_FIELD(v, current);
    QORV_FIELD(v, max);
    QORV_FIELD(v, relax);
}

} // namespace Qorv
