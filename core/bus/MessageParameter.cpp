/*
 * Turns a message parameter's value or type into text, and supplies the functions that copy, move
 * and destroy object parameters in raw storage. Object parameters are recognised by the address of
 * ObjectType and described from the object they refer to; other values go through their own
 * descriptor's functions.
 */
#include "core/bus/MessageParameter.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>

namespace Qorv {

namespace ParameterDetail {

std::string ShortName(std::string_view qualified) {
    // The last "::" outside template arguments ends the qualification.
    int depth = 0;
    size_t start = 0;
    // "A::B<C::D>" gives "B<C::D>": start becomes 3 at the first "::", and the second is skipped
    // at depth 1.
    for (size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') start = i + 2;
    }
    return std::string(qualified.substr(start));
}

std::string RuntimeTypeName(const std::type_info& type) {
    int status = 0;
    // Given a null buffer, __cxa_demangle allocates the result with malloc, so it must be released
    // with free, after ShortName has copied from it.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || !demangled) return ShortName(type.name());
    std::string name = ShortName(demangled);
    std::free(demangled);
    return name;
}

namespace {

template <class F>
std::string ShortestText(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (result.ec != std::errc()) return "NaN";
    return std::string(buffer, result.ptr);
}

std::string ObjectName() { return "object"; }

void ObjectCopy(void* dst, const void* src) {
    ::new (dst) ObjectSlot(*std::launder(reinterpret_cast<const ObjectSlot*>(src)));
}

void ObjectMove(void* dst, void* src) noexcept {
    auto* from = std::launder(reinterpret_cast<ObjectSlot*>(src));
    ::new (dst) ObjectSlot(std::move(*from));
    // The move also ends the source slot's lifetime, so the caller must not destroy it again.
    from->~ObjectSlot();
}

void ObjectDestroy(void* storage) noexcept { std::launder(reinterpret_cast<ObjectSlot*>(storage))->~ObjectSlot(); }

constexpr ParameterType MakeObjectType() {
    ParameterType t{};
    // No text function is set here, so ToString must handle objects before it reaches type->text.
    t.name = &ObjectName;
    t.size = sizeof(ObjectSlot);
    t.copy = &ObjectCopy;
    t.move = &ObjectMove;
    t.destroy = &ObjectDestroy;
    return t;
}

static_assert(sizeof(ObjectSlot) <= StorageSize && alignof(ObjectSlot) <= StorageAlign);

} // namespace

std::string NumberText(double value) { return ShortestText(value); }
// Kept apart from the double overload: 0.1f prints as "0.1", but widened to double it would print
// as "0.10000000149011612".
std::string NumberText(float value) { return ShortestText(value); }

const ParameterType ObjectType = MakeObjectType();

} // namespace ParameterDetail

std::string MessageParameter::ToString() const {
    if (type == &ParameterDetail::ObjectType) {
        Engine::Object* object = Object();
        if (!object) return "null";
        std::string name = object->Name();
        // An object with an empty name is shown by its type name.
        return name.empty() ? ParameterDetail::RuntimeTypeName(typeid(*object)) : name;
    }
    if (!type) return "null";
    return type->text(ValuePtr());
}

std::string MessageParameter::TypeName() const {
    if (type == &ParameterDetail::ObjectType) {
        Engine::Object* object = Object();
        return object ? ParameterDetail::RuntimeTypeName(typeid(*object)) : "null";
    }
    if (!type) return "null";
    return type->name();
}

} // namespace Qorv
