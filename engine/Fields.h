#pragma once

#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Value.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares the member as a field stored under the member's own name.
#define QORV_FIELD(visitor, member) (visitor).Field(#member, member)

namespace Engine {

class FieldVisitor;

/// A type with designer fields declares them once, in a member
///
///   float timer = 1.5f;
///   void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, timer); }
///
/// and that one declaration both reads the fields from a dictionary and writes them to one.
/// QORV_FIELD stores the member under its own name; v.Field("key", member) is for a member stored
/// under another key. The member's initial value is the default: a file leaves out what it keeps.
/// Kinds a field may have, and how they are stored:
/// - bool; signed whole numbers (int, int64_t, ...) as whole numbers; float and double as numbers
///   with a fraction (a whole number is read into them too, as JSON has one kind of number; a
///   fraction is never read as a whole number); std::string as text;
/// - enums declared with QORV_ENUM as their number (only declared values are accepted);
/// - glm::vec2/vec3/vec4 as lists of numbers, glm::quat as [x, y, z, w];
/// - Engine::Value (anything) and Engine::ValueDict (a dictionary), kept raw;
/// - another type with DeclareFields, as a nested dictionary;
/// - Ref<SceneObject> and Ref<SomeComponent>, as {"ref": <local id>} (null for none): the id is
///   the "id" of an object of the same file; a component reference takes the first component of
///   that type on the object. References are set once every object of the file exists;
/// - std::vector of any of these, as a list.
template <class T>
concept DeclaresFields = requires(T& t, FieldVisitor& v) { t.DeclareFields(v); };

/// Where fields being read come from, for error lines.
struct FieldSource {
    /// Asset path of the file (empty for a dictionary built in memory).
    std::string file;
    /// Path of the object in the file ("Root/Child"), empty when not about an object.
    std::string objectPath;
    /// Registered type name of the component, empty for the object's own keys.
    std::string owner;
};

/// A reference field read from a file, set once every object of the file exists.
struct PendingReference {
    /// Local id of the object referred to.
    int64_t id = 0;
    /// The field, described for an error line (file, object, component, field).
    std::string where;
    /// Sets the field to the object (or its first fitting component); false when the object has
    /// no component of the wanted type.
    std::function<bool(SceneObject&)> assign;
};

/// How a read treats a key it lacks and a value it cannot take, for dictionaries whose form was
/// fixed before their fields were declared (the stored records of saves and designer lists, which
/// read key by key and give a kind's zero where a key is missing). Without a mode a read follows
/// the designer-file rules of FieldVisitor.
struct FieldReadMode {
    /// A key the input lacks sets the member to its kind's zero (false, 0, empty) instead of
    /// keeping its initial value.
    bool missingGivesZero = false;
    /// A value that cannot be taken sets the member to its kind's zero instead of keeping it.
    bool problemGivesZero = false;
    /// A null where a text is kept reads as the empty text, silently (stored forms write a text
    /// that is not there as null).
    bool nullTextIsEmpty = false;
    /// Told the key (with its prefix) of each field the input lacks; unset: nothing is told.
    std::function<void(std::string_view key)> onMissing;
    /// Told a value of the wrong kind instead of the usual error line: the key, the kind the field
    /// is stored as (Long for every whole number, Double for every number with a fraction, Dict
    /// for nested fields, List for lists and vectors) and the kind found.
    std::function<void(std::string_view key, ValueKind stored, ValueKind found)> onWrongKind;
    /// Told each key a field found, as it stands in the dictionary it is in (no prefix).
    std::function<void(const ValueDict& input, std::string_view key)> onFound;
    /// Fields of these names are passed over (a base class reads them in a form of its own).
    std::vector<std::string> skip;
};

/// Gives the local id an object is written with, or nullopt when the object is not being written.
using FieldIdLookup = std::function<std::optional<int64_t>(const SceneObject&)>;

namespace FieldDetail {

template <class>
inline constexpr bool AlwaysFalse = false;

template <class T>
struct VectorOf : std::false_type {};
template <class E, class A>
struct VectorOf<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct RefTo : std::false_type {};
template <class U>
struct RefTo<Ref<U>> : std::true_type {
    using Target = U;
};

template <class T>
struct GlmVector : std::false_type {};
template <glm::length_t L, glm::qualifier Q>
struct GlmVector<glm::vec<L, float, Q>> : std::true_type {
    static constexpr glm::length_t size = L;
};

// Number of list elements a glm vector or quaternion is stored as.
template <class T>
constexpr size_t ListSize() {
    if constexpr (std::is_same_v<T, glm::quat>) return 4;
    else return static_cast<size_t>(GlmVector<T>::size);
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { QorvEnumEntries(E{}); };

/// Reads of the number kinds: whole numbers (Int, Long) only, and any number (Float, Double, Int,
/// Long) as a fraction.
bool ReadWhole(const Value& in, int64_t& out);
bool ReadFraction(const Value& in, double& out);

} // namespace FieldDetail

/// Visits the declared fields of one object, either reading them from a dictionary or writing them
/// to one. Reading never throws and never stops at a bad field: a missing field keeps the member's
/// initial value (the declared default) silently; a field of the wrong kind is reported with the
/// file, object, component and field and keeps its value; a key that no field declares is reported
/// as unknown (see ReportUnknownKeys).
class FieldVisitor {
public:
    /// Shared by every visitor of one read (nested ones too): the source and the problem count.
    struct ReadState {
        ReadState() = default;
        ReadState(FieldSource source, std::vector<PendingReference>* references = nullptr, size_t errors = 0,
                  const FieldReadMode* mode = nullptr)
            : source(std::move(source)), references(references), errors(errors), mode(mode) {}

        /// Where the dictionary comes from.
        FieldSource source;
        /// Where reference fields go to be set later; nullptr: references are refused (reported).
        std::vector<PendingReference>* references = nullptr;
        /// Problems reported so far.
        size_t errors = 0;
        /// How missing keys and values of the wrong kind are treated; nullptr: the designer-file
        /// rules. Must outlive the read.
        const FieldReadMode* mode = nullptr;
    };

    /// A reader of input. prefix is put before field names in error lines ("items[2].").
    FieldVisitor(const ValueDict& input, ReadState& state, std::string prefix = {});
    /// A writer into output; ids gives the local ids of referenced objects (nullptr: references
    /// are written as null, with a warning when set).
    explicit FieldVisitor(ValueDict& output, const FieldIdLookup* ids = nullptr);

    /// True while reading, false while writing.
    bool IsReading() const { return input != nullptr; }

    /// Declares a field: its key in the file and the member that holds it. The member's initial
    /// value is the default; QORV_FIELD names a member stored under its own name.
    template <class T>
    void Field(std::string_view name, T& member) {
        if (input) {
            const FieldReadMode* mode = state->mode;
            if (mode && std::find(mode->skip.begin(), mode->skip.end(), name) != mode->skip.end()) return;
            visited.emplace_back(name);
            const Value* value = input->Find(name);
            if (!value) {
                // A designer file leaves out what it does not change: the member keeps its default.
                if (!mode) return;
                if (mode->onMissing) mode->onMissing(prefix + std::string(name));
                if (mode->missingGivesZero) SetZero(member);
                return;
            }
            if (mode && mode->onFound) mode->onFound(*input, name);
            if (!Read(*value, member, prefix + std::string(name)) && mode && mode->problemGivesZero) SetZero(member);
        } else {
            output->Set(std::string(name), Write(member));
        }
    }

    /// After the declaration ran: reports every key of the input that no Field named and that is
    /// not in alsoKnown (keys the caller handles itself). No-op while writing.
    void ReportUnknownKeys(std::initializer_list<std::string_view> alsoKnown = {});
    /// Reports a problem with a field being read, with the source; counts it.
    void ReportError(std::string_view field, std::string_view problem);
    /// The source described for an error line: "file: object 'Root/A', component 'Type'".
    std::string DescribeSource() const;

private:
    // Reports that the value is not of the expected kind (stored is the kind a read mode is told);
    // always gives false.
    bool Mismatch(const std::string& where, std::string_view expected, ValueKind stored, const Value& found);
    bool Fail(const std::string& where, std::string_view problem) {
        ReportError(where, problem);
        return false;
    }
    void WarnUnwritableReference(std::string_view field);

    template <class T>
    static void SetZero(T& member) {
        if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) member = T{};
    }
    template <class T>
    bool Read(const Value& in, T& out, const std::string& where);
    template <class U>
    bool ReadReference(const Value& in, Ref<U>& out, const std::string& where);
    template <class T>
    Value Write(const T& in);

    const ValueDict* input = nullptr;
    ReadState* state = nullptr;
    ValueDict* output = nullptr;
    const FieldIdLookup* ids = nullptr;
    std::string prefix;
    std::vector<std::string> visited;
};

/// Reads the declared fields of target from input (see FieldVisitor); gives the number of problems
/// reported. References are refused unless references is given (the scene loader sets them later).
template <DeclaresFields T>
size_t ReadFields(T& target, const ValueDict& input, FieldSource source = {},
                  std::vector<PendingReference>* references = nullptr) {
    FieldVisitor::ReadState state{std::move(source), references, 0};
    FieldVisitor visitor(input, state);
    target.DeclareFields(visitor);
    visitor.ReportUnknownKeys();
    return state.errors;
}

/// Writes the declared fields of source into a dictionary, in declaration order.
template <DeclaresFields T>
ValueDict WriteFields(const T& source, const FieldIdLookup* ids = nullptr) {
    ValueDict out;
    FieldVisitor visitor(out, ids);
    // Declarations take members by reference; a writing visitor only reads them.
    const_cast<T&>(source).DeclareFields(visitor);
    return out;
}

// ---- reading ----

template <class T>
bool FieldVisitor::Read(const Value& in, T& out, const std::string& where) {
    using namespace FieldDetail;
    if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = in.AsBool()) {
            out = *b;
            return true;
        }
        return Mismatch(where, "a bool", ValueKind::Bool, in);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "enum fields must be declared with QORV_ENUM");
        using U = std::underlying_type_t<T>;
        int64_t n = 0;
        if (!ReadWhole(in, n)) return Mismatch(where, "a whole number (enum value)", ValueKind::Long, in);
        bool fits = std::is_signed_v<U>
                        ? (n >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
                           n <= static_cast<int64_t>(std::numeric_limits<U>::max()))
                        : (n >= 0 && static_cast<uint64_t>(n) <= std::numeric_limits<U>::max());
        if (!fits || !EnumNames<T>::IsDefined(static_cast<T>(n)))
            return Fail(where, std::to_string(n) + " is not a declared value of the enum");
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(int64_t),
                      "64-bit unsigned fields cannot be stored as whole numbers");
        int64_t n = 0;
        if (!ReadWhole(in, n)) return Mismatch(where, "a whole number", ValueKind::Long, in);
        if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            n > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return Fail(where, std::to_string(n) + " is out of range");
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0.0;
        if (!ReadFraction(in, d)) return Mismatch(where, "a number with a fraction", ValueKind::Double, in);
        if (!std::isfinite(d)) return Fail(where, "not a finite number");
        if constexpr (std::is_same_v<T, float>)
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                return Fail(where, "out of range of a float");
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const std::string* text = in.AsText()) {
            out = *text;
            return true;
        }
        if (in.IsNull() && state->mode && state->mode->nullTextIsEmpty) {
            out.clear();
            return true;
        }
        return Mismatch(where, "a text", ValueKind::Text, in);
    } else if constexpr (std::is_same_v<T, Value>) {
        out = in;
        return true;
    } else if constexpr (std::is_same_v<T, ValueDict>) {
        if (const ValueDict* dict = in.AsDict()) {
            out = *dict;
            return true;
        }
        return Mismatch(where, "a dict", ValueKind::Dict, in);
    } else if constexpr (GlmVector<T>::value || std::is_same_v<T, glm::quat>) {
        constexpr size_t size = ListSize<T>();
        static const std::string expected = "a list of " + std::to_string(size) + " numbers with a fraction";
        const ValueList* list = in.AsList();
        if (!list || list->size() != size) return Mismatch(where, expected, ValueKind::List, in);
        double parts[4] = {};
        for (size_t i = 0; i < size; ++i) {
            if (!ReadFraction((*list)[i], parts[i]) || !std::isfinite(parts[i]))
                return Fail(where, "expected " + expected + ", element " + std::to_string(i) + " is " +
                                       ToString((*list)[i].Kind()));
        }
        T value{};
        if constexpr (std::is_same_v<T, glm::quat>) {
            // Files list a rotation as x, y, z, w; glm takes w first.
            value = glm::quat(static_cast<float>(parts[3]), static_cast<float>(parts[0]),
                              static_cast<float>(parts[1]), static_cast<float>(parts[2]));
        } else {
            for (size_t i = 0; i < size; ++i) value[static_cast<glm::length_t>(i)] = static_cast<float>(parts[i]);
        }
        out = value;
        return true;
    } else if constexpr (RefTo<T>::value) {
        return ReadReference(in, out, where);
    } else if constexpr (VectorOf<T>::value) {
        using E = typename VectorOf<T>::Element;
        const ValueList* list = in.AsList();
        if (!list) return Mismatch(where, "a list", ValueKind::List, in);
        // Elements are read in place so that reference fields inside them keep their address
        // until the loader sets them. A bad element is reported and keeps its default, so the
        // positions of the others do not shift.
        out.clear();
        out.resize(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<E, bool>) {
                bool element = false;
                if (Read((*list)[i], element, at)) out[i] = element;
            } else {
                Read((*list)[i], out[i], at);
            }
        }
        return true;
    } else if constexpr (DeclaresFields<T>) {
        const ValueDict* dict = in.AsDict();
        if (!dict) return Mismatch(where, "a dict", ValueKind::Dict, in);
        FieldVisitor nested(*dict, *state, where + ".");
        out.DeclareFields(nested);
        // A read mode's owner checks keys its own way.
        if (!state->mode) nested.ReportUnknownKeys();
        return true;
    } else {
        static_assert(AlwaysFalse<T>, "unsupported designer field kind");
        return false;
    }
}

template <class U>
bool FieldVisitor::ReadReference(const Value& in, Ref<U>& out, const std::string& where) {
    static const char* expected = "{\"ref\": <id>} or null";
    if (in.IsNull()) {
        out.Reset();
        return true;
    }
    const ValueDict* dict = in.AsDict();
    const Value* idValue = dict ? dict->Find("ref") : nullptr;
    int64_t id = 0;
    if (!dict || dict->Size() != 1 || !idValue || !FieldDetail::ReadWhole(*idValue, id))
        return Mismatch(where, expected, ValueKind::Dict, in);
    if (!state->references) return Fail(where, "references to objects are only read from a file");
    out.Reset();
    Ref<U>* target = &out;
    PendingReference pending;
    pending.id = id;
    pending.where = DescribeSource() + ", field '" + where + "'";
    pending.assign = [target](SceneObject& object) {
        if constexpr (std::is_same_v<U, SceneObject>) {
            target->Reset(&object);
            return true;
        } else {
            U* component = object.GetComponent<U>();
            if (!component) return false;
            target->Reset(component);
            return true;
        }
    };
    state->references->push_back(std::move(pending));
    return true;
}

// ---- writing ----

template <class T>
Value FieldVisitor::Write(const T& in) {
    using namespace FieldDetail;
    if constexpr (std::is_same_v<T, bool>) {
        return Value(in);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "enum fields must be declared with QORV_ENUM");
        return Write(static_cast<std::underlying_type_t<T>>(in));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) <= sizeof(int32_t) && !(std::is_unsigned_v<T> && sizeof(T) == sizeof(int32_t)))
            return Value(static_cast<int32_t>(in));
        else
            return Value(static_cast<int64_t>(in));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return Value(in);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value(static_cast<double>(in));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Value> ||
                         std::is_same_v<T, ValueDict>) {
        return Value(in);
    } else if constexpr (GlmVector<T>::value) {
        ValueList list;
        for (glm::length_t i = 0; i < GlmVector<T>::size; ++i) list.emplace_back(in[i]);
        return Value(std::move(list));
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return Value(ValueList{Value(in.x), Value(in.y), Value(in.z), Value(in.w)});
    } else if constexpr (RefTo<T>::value) {
        using U = typename RefTo<T>::Target;
        U* target = in.Get();
        if (!target) return Value();
        const SceneObject* object = nullptr;
        if constexpr (std::is_same_v<U, SceneObject>) object = target;
        else if (auto* component = dynamic_cast<const Component*>(target)) object = component->Owner();
        std::optional<int64_t> id;
        if (object && ids && *ids) id = (*ids)(*object);
        if (!id) {
            WarnUnwritableReference(object ? object->Path() : std::string("?"));
            return Value();
        }
        return Value(ValueDict{{"ref", Value(*id)}});
    } else if constexpr (VectorOf<T>::value) {
        ValueList list;
        list.reserve(in.size());
        for (const auto& element : in) {
            if constexpr (std::is_same_v<typename VectorOf<T>::Element, bool>) list.push_back(Write(static_cast<bool>(element)));
            else list.push_back(Write(element));
        }
        return Value(std::move(list));
    } else if constexpr (DeclaresFields<T>) {
        ValueDict dict;
        FieldVisitor nested(dict, ids);
        const_cast<T&>(in).DeclareFields(nested);
        return Value(std::move(dict));
    } else {
        static_assert(AlwaysFalse<T>, "unsupported designer field kind");
        return Value();
    }
}

} // namespace Engine
