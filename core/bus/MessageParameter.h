#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Qorv {

class MessageParameter;

namespace ParameterDetail {

/// What a parameter needs to know of the type it holds. One constant per stored type; two
/// parameters hold the same type exactly when they point at the same constant.
struct ParameterType {
    /// Short type name for debug texts ("int", "Page", "vec3").
    std::string (*name)() = nullptr;
    /// Copied by memcpy and nothing to destroy (numbers, enums, vectors, plain pointers).
    bool trivial = false;
    /// The value lives on the heap and the storage holds a pointer to it (too big for the storage).
    bool boxed = false;
    /// Bytes of the storage in use (what a trivial copy copies).
    size_t size = 0;
    /// Copy-constructs into dst from src (both storages).
    void (*copy)(void* dst, const void* src) = nullptr;
    /// Move-constructs into dst from src and destroys src.
    void (*move)(void* dst, void* src) noexcept = nullptr;
    /// Destroys the value in the storage.
    void (*destroy)(void* storage) noexcept = nullptr;
    /// Text of the value for debug texts.
    std::string (*text)(const void* value) = nullptr;
};

/// Bytes a value may take to be kept inside the parameter itself.
inline constexpr size_t StorageSize = 32;
inline constexpr size_t StorageAlign = alignof(void*);

template <class>
inline constexpr bool AlwaysFalse = false;

/// The kind a value of type T is stored as: whole numbers fold into int (32 bits) and long
/// (64 bits), texts into std::string; every other type is kept as itself.
template <class T>
struct StoredAs {
    using type = T;
};
template <class T>
    requires std::is_integral_v<T>
struct StoredAs<T> {
    static_assert(std::is_same_v<T, bool> ||
                      (std::is_signed_v<T> && !std::is_same_v<T, char> && (sizeof(T) == 4 || sizeof(T) == 8)),
                  "message parameters take bool, int and long whole numbers only: cast the value");
    using type = std::conditional_t<std::is_same_v<T, bool>, bool,
                                    std::conditional_t<sizeof(T) == 4, int32_t, int64_t>>;
};
template <>
struct StoredAs<std::string_view> {
    using type = std::string;
};
template <>
struct StoredAs<const char*> {
    using type = std::string;
};
template <>
struct StoredAs<char*> {
    using type = std::string;
};

template <class T>
using Stored = typename StoredAs<std::remove_cvref_t<T>>::type;

/// Fits in the parameter's own storage.
template <class V>
inline constexpr bool FitsInline = sizeof(V) <= StorageSize && alignof(V) <= StorageAlign &&
                                   std::is_nothrow_move_constructible_v<V>;

/// Removes namespaces from a qualified name ("Qorv::Page" gives "Page"), template arguments kept.
std::string ShortName(std::string_view qualified);
/// Demangled, shortened name of a run-time type.
std::string RuntimeTypeName(const std::type_info& type);
/// Shortest text that reads back as the same number.
std::string NumberText(double value);
std::string NumberText(float value);

template <class T>
std::string StaticTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, glm::vec2>) return "vec2";
    else if constexpr (std::is_same_v<T, glm::vec3>) return "vec3";
    else if constexpr (std::is_same_v<T, glm::vec4>) return "vec4";
    else if constexpr (std::is_same_v<T, glm::quat>) return "quat";
    else {
        // "... [with T = Qorv::Page]" in GCC's spelling.
        const std::string_view pretty = __PRETTY_FUNCTION__;
        const size_t start = pretty.find("T = ");
        if (start == std::string_view::npos) return "object";
        const size_t end = pretty.find_first_of(";]", start + 4);
        return ShortName(pretty.substr(start + 4, end - start - 4));
    }
}

template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

template <class V>
std::string ValueText(const V& v) {
    if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
    else if constexpr (std::is_integral_v<V>) return std::to_string(v);
    else if constexpr (std::is_floating_point_v<V>) return NumberText(v);
    else if constexpr (std::is_same_v<V, std::string>) return v;
    else if constexpr (std::is_enum_v<V>) {
        if constexpr (HasFreeToString<V>) return ToString(v);
        else return std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_same_v<V, glm::vec2>)
        return "(" + NumberText(v.x) + ", " + NumberText(v.y) + ")";
    else if constexpr (std::is_same_v<V, glm::vec3>)
        return "(" + NumberText(v.x) + ", " + NumberText(v.y) + ", " + NumberText(v.z) + ")";
    else if constexpr (std::is_same_v<V, glm::vec4> || std::is_same_v<V, glm::quat>)
        return "(" + NumberText(v.x) + ", " + NumberText(v.y) + ", " + NumberText(v.z) + ", " +
               NumberText(v.w) + ")";
    else if constexpr (HasFreeToString<V>) return ToString(v);
    else return StaticTypeName<V>();
}

/// The value a read gives when the array has no value of the asked type: zero, false, empty, null.
template <class T>
T DefaultOf() {
    // glm may be configured to start quaternions as the identity; a missing one reads all zero.
    if constexpr (std::is_same_v<T, glm::quat>) return glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    else return T{};
}

template <class V>
V* ValueIn(void* storage) {
    if constexpr (FitsInline<V>) return std::launder(reinterpret_cast<V*>(storage));
    else return *std::launder(reinterpret_cast<V**>(storage));
}
template <class V>
const V* ValueIn(const void* storage) {
    return ValueIn<V>(const_cast<void*>(storage));
}

template <class V>
struct Ops {
    static void Copy(void* dst, const void* src) {
        if constexpr (FitsInline<V>) ::new (dst) V(*ValueIn<V>(src));
        else *reinterpret_cast<V**>(dst) = new V(*ValueIn<V>(src));
    }
    static void Move(void* dst, void* src) noexcept {
        if constexpr (FitsInline<V>) {
            V* from = ValueIn<V>(src);
            ::new (dst) V(std::move(*from));
            from->~V();
        } else {
            *reinterpret_cast<V**>(dst) = *reinterpret_cast<V**>(src);
        }
    }
    static void Destroy(void* storage) noexcept {
        if constexpr (FitsInline<V>) ValueIn<V>(storage)->~V();
        else delete ValueIn<V>(storage);
    }
    static std::string Text(const void* value) { return ValueText(*static_cast<const V*>(value)); }
};

template <class V>
constexpr ParameterType MakeType() {
    ParameterType t{};
    t.name = &StaticTypeName<V>;
    t.trivial = FitsInline<V> && std::is_trivially_copyable_v<V>;
    t.boxed = !FitsInline<V>;
    t.size = FitsInline<V> ? sizeof(V) : sizeof(V*);
    t.copy = &Ops<V>::Copy;
    t.move = &Ops<V>::Move;
    t.destroy = &Ops<V>::Destroy;
    t.text = &Ops<V>::Text;
    return t;
}

/// The one type constant of V (an inline variable has one address in the whole program).
template <class V>
inline constexpr ParameterType TypeOf = MakeType<V>();

/// A reference to an engine object: watched, so a destroyed one reads as empty.
struct ObjectSlot {
    Engine::Object* object;
    std::shared_ptr<Engine::Object*> life;
};

/// The type constant of every engine-object reference; reads match them by dynamic_cast.
extern const ParameterType ObjectType;

} // namespace ParameterDetail

/// One element of a message's parameter array.
///
/// A value (bool, int, long, float, double, an enum, a text, a vector, a colour, a quaternion, a
/// ray, a callback, any copyable type) is kept by its exact type and read back only as that type;
/// values up to 32 bytes live inside the parameter without a heap allocation. A pointer to an
/// engine object (a record, a service, a component, also through an interface) is kept as a weak
/// reference and read back as any class it is, by dynamic_cast; once its object is destroyed it
/// reads as empty. A pointer to anything else is kept as a plain value of its exact pointer type,
/// so it must not be kept past the frame. nullptr (and a null pointer) is an empty element.
class MessageParameter {
public:
    MessageParameter() noexcept {}
    MessageParameter(std::nullptr_t) noexcept {}

    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, MessageParameter> &&
                 !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>)
    MessageParameter(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_pointer_v<std::decay_t<T>>) {
            using Pointer = std::decay_t<T>;
            using Pointee = std::remove_cv_t<std::remove_pointer_t<Pointer>>;
            if constexpr (std::is_same_v<Pointee, char> && std::is_array_v<Plain>) {
                SetValue<std::string>(std::string(value));
            } else if constexpr (std::is_same_v<Pointee, char>) {
                if (value) SetValue<std::string>(std::string(value));
            } else {
                SetPointer<Pointee>(const_cast<Pointee*>(value));
            }
        } else if constexpr (IsRef<Plain>::value) {
            using Pointee = typename IsRef<Plain>::Pointee;
            SetPointer<Pointee>(const_cast<Pointee*>(value.Get()));
        } else {
            SetValue<ParameterDetail::Stored<T>>(std::forward<T>(value));
        }
    }

    MessageParameter(const MessageParameter& other) { CopyFrom(other); }
    MessageParameter(MessageParameter&& other) noexcept { MoveFrom(other); }
    MessageParameter& operator=(const MessageParameter& other) {
        if (this != &other) {
            MessageParameter copy(other);
            Release();
            MoveFrom(copy);
        }
        return *this;
    }
    MessageParameter& operator=(MessageParameter&& other) noexcept {
        if (this != &other) {
            Release();
            MoveFrom(other);
        }
        return *this;
    }
    ~MessageParameter() { Release(); }

    /// True for an empty element and for a reference whose object has been destroyed.
    bool IsEmpty() const {
        if (!type) return true;
        if (type == &ParameterDetail::ObjectType) return Object() == nullptr;
        return false;
    }
    /// The type constant of a value, ObjectType for an object reference, nullptr when empty.
    const ParameterDetail::ParameterType* Type() const { return type; }
    /// The value when it is exactly of type T (as stored: int for int, std::string for texts).
    template <class T>
    const T* As() const {
        using V = ParameterDetail::Stored<T>;
        if (type != &ParameterDetail::TypeOf<V>) return nullptr;
        return static_cast<const T*>(ValuePtr());
    }
    /// The referenced engine object while it lives; nullptr for values and empty elements.
    Engine::Object* Object() const {
        if (type != &ParameterDetail::ObjectType) return nullptr;
        const auto* slot = std::launder(reinterpret_cast<const ParameterDetail::ObjectSlot*>(storage));
        return (slot->life && *slot->life) ? slot->object : nullptr;
    }
    /// Where a value lives (nullptr for references and empty elements).
    const void* ValuePtr() const {
        if (!type || type == &ParameterDetail::ObjectType) return nullptr;
        return type->boxed ? *std::launder(reinterpret_cast<void* const*>(storage)) : storage;
    }
    /// Debug text of the element: the value, or the object's name (its type when unnamed), "null".
    std::string ToString() const;
    /// Short name of the element's type (the run-time type of an object), "null" when empty.
    std::string TypeName() const;

private:
    template <class U>
    struct IsRef : std::false_type {};
    template <class U>
    struct IsRef<Engine::Ref<U>> : std::true_type {
        using Pointee = std::remove_cv_t<U>;
    };

    template <class V, class A>
    void SetValue(A&& value) {
        static_assert(std::is_copy_constructible_v<V>, "message parameters must be copyable");
        if constexpr (ParameterDetail::FitsInline<V>) ::new (static_cast<void*>(storage)) V(std::forward<A>(value));
        else *reinterpret_cast<V**>(storage) = new V(std::forward<A>(value));
        type = &ParameterDetail::TypeOf<V>;
    }

    template <class P>
    void SetPointer(P* p) {
        if (!p) return;
        const Engine::Object* object = nullptr;
        if constexpr (std::is_base_of_v<Engine::Object, P>) object = p;
        else if constexpr (std::is_polymorphic_v<P>) object = dynamic_cast<const Engine::Object*>(p);
        if (object) {
            ::new (static_cast<void*>(storage))
                ParameterDetail::ObjectSlot{const_cast<Engine::Object*>(object), object->LifeCell()};
            type = &ParameterDetail::ObjectType;
        } else {
            SetValue<P*>(p);
        }
    }

    void CopyFrom(const MessageParameter& other) {
        if (!other.type) return;
        if (other.type->trivial) std::memcpy(storage, other.storage, other.type->size);
        else other.type->copy(storage, other.storage);
        type = other.type;
    }
    void MoveFrom(MessageParameter& other) noexcept {
        if (!other.type) return;
        if (other.type->trivial) std::memcpy(storage, other.storage, other.type->size);
        else other.type->move(storage, other.storage);
        type = other.type;
        other.type = nullptr;
    }
    void Release() noexcept {
        if (type && !type->trivial) type->destroy(storage);
        type = nullptr;
    }

    const ParameterDetail::ParameterType* type = nullptr;
    alignas(ParameterDetail::StorageAlign) unsigned char storage[ParameterDetail::StorageSize];
};

} // namespace Qorv
