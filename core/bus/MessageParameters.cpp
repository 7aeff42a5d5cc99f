#include "core/bus/MessageParameters.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>

namespace Qorv {

namespace ParameterDetail {

std::string ShortName(std::string_view qualified) {
    // The last "::" outside template arguments ends the qualification.
    int depth = 0;
    size_t start = 0;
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
    from->~ObjectSlot();
}

void ObjectDestroy(void* storage) noexcept { std::launder(reinterpret_cast<ObjectSlot*>(storage))->~ObjectSlot(); }

constexpr ParameterType MakeObjectType() {
    ParameterType t{};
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
std::string NumberText(float value) { return ShortestText(value); }

const ParameterType ObjectType = MakeObjectType();

} // namespace ParameterDetail

std::string MessageParameter::ToString() const {
    if (type == &ParameterDetail::ObjectType) {
        Engine::Object* object = Object();
        if (!object) return "null";
        std::string name = object->Name();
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

MessageParameters::MessageParameters(const MessageParameters& other) {
    if (other.spill) {
        spill = std::make_unique<std::vector<MessageParameter>>(*other.spill);
        return;
    }
    for (uint32_t i = 0; i < other.count; ++i) local[i] = other.local[i];
    count = other.count;
}

MessageParameters::MessageParameters(MessageParameters&& other) noexcept {
    if (other.spill) {
        spill = std::move(other.spill);
        return;
    }
    for (uint32_t i = 0; i < other.count; ++i) local[i] = std::move(other.local[i]);
    count = other.count;
    other.count = 0;
}

MessageParameters& MessageParameters::operator=(const MessageParameters& other) {
    if (this != &other) {
        MessageParameters copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MessageParameters& MessageParameters::operator=(MessageParameters&& other) noexcept {
    if (this == &other) return *this;
    for (uint32_t i = 0; i < count; ++i) local[i] = MessageParameter();
    count = 0;
    spill.reset();
    if (other.spill) {
        spill = std::move(other.spill);
        return *this;
    }
    for (uint32_t i = 0; i < other.count; ++i) local[i] = std::move(other.local[i]);
    count = other.count;
    other.count = 0;
    return *this;
}

void MessageParameters::Reserve(size_t capacity) {
    if (!spill) {
        if (capacity <= InlineCapacity) return;
        auto moved = std::make_unique<std::vector<MessageParameter>>();
        moved->reserve(capacity);
        for (uint32_t i = 0; i < count; ++i) moved->push_back(std::move(local[i]));
        count = 0;
        spill = std::move(moved);
        return;
    }
    spill->reserve(capacity);
}

} // namespace Qorv

namespace Qorv::ExtensionMethods {

std::string ToStringDebug(const MessageParameters& parameters) {
    std::string text = "\n";
    for (size_t i = 0; i < parameters.Size(); ++i) {
        const MessageParameter& p = parameters[i];
        text += "[" + std::to_string(i) + "]";
        if (p.IsEmpty()) {
            text += "null\n";
            continue;
        }
        text += p.ToString() + " (" + p.TypeName() + ")\n";
    }
    return text;
}

} // namespace Qorv::ExtensionMethods
