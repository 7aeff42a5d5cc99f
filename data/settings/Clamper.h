#pragma once

#include "data/settings/SettingName.h"
#include "engine/Value.h"

#include <glm/vec2.hpp>

#include <string>

namespace Engine {
class FieldVisitor;
}

namespace Qorv {

/// The default text of a float, the same on every device whatever its locale: the shortest digits
/// that read back as the same float, "." as the decimal mark, no thousands groups ("3", "0.5",
/// "1000000"); below 1e-5 and from 1e15 on the scientific form ("1E-06", "1E+15"); "NaN",
/// "Infinity", "-Infinity".
std::string FloatText(float value);

/// The text of a float cut toward zero to a whole number ("3" for 3.9, "-3" for -3.9); values
/// beyond the 32-bit range are held at its ends and NaN gives "0".
std::string WholeText(float value);

/// A bounded value: a minimum, a current value and a maximum (designer data). Settings hold their
/// Clamper through a shared pointer and rely on its identity, so the arithmetic operators change
/// their left operand in place and give that same object back.
class Clamper {
public:
    float min = 0.0f;
    float current = 1.0f;
    float max = 1.0f;
    // Carried with the designer data; no arithmetic reads it.
    float relax = 0.0f;

    /// 0, 1, 1.
    Clamper() = default;
    /// 0, value, value.
    explicit Clamper(float value);
    /// As Clamper(float): a literal Clamper(0) would otherwise also fit the dictionary form.
    explicit Clamper(int value) : Clamper(static_cast<float>(value)) {}
    /// 0, current, max.
    Clamper(float current, float max);
    Clamper(float min, float current, float max);
    /// Reads "min", "current" and "max" (not "relax"); a missing dictionary or key logs and gives 0.
    /// Numbers may be 32-bit floats (dictionaries built in memory) or doubles (parsed JSON text).
    explicit Clamper(const Engine::ValueDict* dictionary);
    /// From a 2D vector (x, y): 0, x, y.
    explicit Clamper(glm::vec2 vector);

    float Max() const { return max; }
    void SetMax(float value) { max = value; }
    float Relax() const { return relax; }
    void SetRelax(float value) { relax = value; }

    /// Where current stands between min and max, 0 to 1; 0 when max is not above min.
    float Percent() const;
    /// True when current is at or below min.
    bool Minimum() const { return min >= current; }
    /// True when current is at or above max.
    bool Peaked() const { return current >= max; }
    /// A new Clamper 0, 0, 0.
    static Clamper Zero() { return Clamper(0.0f, 0.0f, 0.0f); }
    /// Same min, current and max; relax starts at 0.
    Clamper Clone() const { return Clamper(min, current, max); }

    /// current = max.
    void Refresh() { current = max; }
    /// current = min.
    void Reset() { current = min; }
    /// A uniform random float from min to max, both ends possible.
    float RandomValue() const;
    /// Holds current to max, then to min: min wins when min > max.
    void Clamp();
    /// min + (max - min) * percent.
    float GetPercent(float percent) const { return min + (max - min) * percent; }
    /// current += value, clamped.
    void Plus(float value);
    /// Copies min, current and max (not relax).
    void Set(const Clamper& other);
    /// current = value, clamped.
    void Set(float value);
    /// Sets current and max, without clamping.
    void Set(float value, float maxValue);
    /// Adds a random share (drawn from value.min to value.max) of max to current, up to max; then
    /// current is held at min.
    void AdditionByPercent(const Clamper& value);
    /// Raises min, current and max each to the next whole number.
    void ToInt();

    /// {"min", "current", "max", "relax"} as 32-bit floats, in this order.
    Engine::ValueDict Serialize() const;

    /// current cut to a whole number, " | ", max.
    std::string ToString() const;
    /// The text a screen shows for the parameter of that name (damage range, speed in km/h, ...).
    std::string ToString(SettingName name) const;
    /// min, " | ", current cut to a whole number, " | ", max.
    std::string Info() const;

    /// current.
    explicit operator float() const { return current; }
    /// (current, max).
    explicit operator glm::vec2() const { return {current, max}; }

    // In place, then clamped: min, current and max each plus / minus those of the other.
    Clamper& operator+=(const Clamper& other);
    Clamper& operator-=(const Clamper& other);
    // In place, then clamped: min, current and max each times / divided by k.
    Clamper& operator*=(float k);
    Clamper& operator/=(float k);
    // In place, then clamped: current plus / minus v.
    Clamper& operator+=(float v);
    Clamper& operator-=(float v);

    /// Designer fields: min, current, max, relax.
    void DeclareFields(Engine::FieldVisitor& v);
};

// The designer formulas write "a + b" for the in-place operations: these change the left operand
// and give it back, exactly as the compound forms do.
inline Clamper& operator+(Clamper& left, const Clamper& right) { return left += right; }
inline Clamper& operator-(Clamper& left, const Clamper& right) { return left -= right; }
inline Clamper& operator*(Clamper& left, float k) { return left *= k; }
inline Clamper& operator/(Clamper& left, float k) { return left /= k; }
inline Clamper& operator+(Clamper& left, float v) { return left += v; }
inline Clamper& operator-(Clamper& left, float v) { return left -= v; }

} // namespace Qorv
