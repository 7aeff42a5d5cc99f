#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum whose every value is written with an explicit integer literal, together with
/// its name table:
///
///   QORV_ENUM(Colour, int, Red = 1, Green = 2, Blue = -7)
///
/// gives `enum class Colour : int` and, in the same namespace, `ToString(Colour)` (an undeclared
/// value gives its number as text). `Engine::EnumNames<Colour>` parses names (exact or ignoring
/// letter case) and lists the declared values in order. The table is built from the declaration's
/// own text the first time it is used, so the values are written exactly once.

namespace Engine {

namespace EnumDetail {

struct Entry {
    long long value;
    std::string name;
};

/// Parses "A = 1, B = -2" into entries; defined in EnumNames.cpp.
std::vector<Entry> ParseDeclaration(std::string_view declaration);
/// Case-insensitive ASCII comparison.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace EnumDetail

/// Name table of an enum declared with QORV_ENUM.
template <class E>
struct EnumNames {
    static const std::vector<EnumDetail::Entry>& Entries() { return QorvEnumEntries(E{}); }

    /// The declared name, or nullptr for an undeclared value.
    static const std::string* NameOf(E v) {
        for (const auto& e : Entries())
            if (e.value == static_cast<long long>(v)) return &e.name;
        return nullptr;
    }
    /// Name to value, exact spelling.
    static std::optional<E> Parse(std::string_view text) {
        for (const auto& e : Entries())
            if (e.name == text) return static_cast<E>(e.value);
        return std::nullopt;
    }
    /// Name to value, ignoring letter case.
    static std::optional<E> ParseIgnoreCase(std::string_view text) {
        for (const auto& e : Entries())
            if (EnumDetail::EqualsIgnoreCase(e.name, text)) return static_cast<E>(e.value);
        return std::nullopt;
    }
    /// True when the value is one the enum declares.
    static bool IsDefined(E v) { return NameOf(v) != nullptr; }
    /// Number of declared values.
    static size_t Count() { return Entries().size(); }
    /// Declared values in declaration order.
    static std::vector<E> Values() {
        std::vector<E> out;
        out.reserve(Entries().size());
        for (const auto& e : Entries()) out.push_back(static_cast<E>(e.value));
        return out;
    }
};

} // namespace Engine

#define QORV_ENUM(Name, Underlying, ...)                                                            \
    enum class Name : Underlying { __VA_ARGS__ };                                                   \
    inline const std::vector<::Engine::EnumDetail::Entry>& QorvEnumEntries(Name) {                  \
        static const std::vector<::Engine::EnumDetail::Entry> entries =                            \
            ::Engine::EnumDetail::ParseDeclaration(#__VA_ARGS__);                                   \
        return entries;                                                                             \
    }                                                                                               \
    inline std::string ToString(Name v) {                                                           \
        if (auto n = ::Engine::EnumNames<Name>::NameOf(v)) return *n;                               \
        return std::to_string(static_cast<long long>(v));                                           \
    }
