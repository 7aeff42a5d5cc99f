#pragma once

#include "core/bus/MessageParameter.h"

#include <cstddef>
#include <string>
#include <utility>

namespace Qorv {

/// A message's parameter array: an ordered list of values of mixed types, read back by type and
/// position with ExtensionMethods::Get<T>. Up to InlineCapacity elements live inside the array
/// itself, so a message with a few small values costs no heap allocation. A message without
/// parameters carries an empty array.
///
///   ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, {Page::Main, reward});
class MessageParameters {
public:
    static constexpr size_t InlineCapacity = 6;

    MessageParameters() noexcept {}
    template <class... Args>
        requires(sizeof...(Args) > 0 &&
                 !(sizeof...(Args) == 1 && (std::is_same_v<std::remove_cvref_t<Args>, MessageParameters> && ...)))
    MessageParameters(Args&&... values) {
        if constexpr (sizeof...(Args) > InlineCapacity) Reserve(sizeof...(Args));
        (Add(std::forward<Args>(values)), ...);
    }
    MessageParameters(const MessageParameters& other);
    MessageParameters(MessageParameters&& other) noexcept;
    MessageParameters& operator=(const MessageParameters& other);
    MessageParameters& operator=(MessageParameters&& other) noexcept;
    ~MessageParameters() = default;

    /// Appends one element (a value, a pointer, nullptr for an empty element, or a parameter).
    void Add(MessageParameter value) {
        if (spill) {
            spill->push_back(std::move(value));
        } else if (count < InlineCapacity) {
            local[count++] = std::move(value);
        } else {
            Reserve(count + 1);
            spill->push_back(std::move(value));
        }
    }

    /// Number of elements, empty ones included.
    size_t Size() const { return spill ? spill->size() : count; }
    bool Empty() const { return Size() == 0; }
    const MessageParameter& operator[](size_t index) const { return Data()[index]; }
    const MessageParameter* begin() const { return Data(); }
    const MessageParameter* end() const { return Data() + Size(); }

    /// The index-th element holding a value of exactly this type, or nullptr.
    const MessageParameter* FindValue(const ParameterDetail::ParameterType* valueType, int index) const {
        int counter = -1;
        for (const MessageParameter& p : *this)
            if (p.Type() == valueType && ++counter == index) return &p;
        return nullptr;
    }

private:
    const MessageParameter* Data() const { return spill ? spill->data() : local; }
    void Reserve(size_t capacity);

    uint32_t count = 0;
    // Holds every element once the array outgrows the inline ones.
    std::unique_ptr<std::vector<MessageParameter>> spill;
    MessageParameter local[InlineCapacity];
};

} // namespace Qorv

namespace Qorv::ExtensionMethods {

/// The index-th parameter of type T (counted from 0, among the elements of that type only;
/// empty elements are skipped and not counted), or T's default (0, false, empty text, null) when
/// there are fewer. Values match only their exact type: an int is never read as a long, a float
/// or an enum, and an enum only as its own enum type. A pointer type T (Get<IPrice*>) matches
/// every referenced object that is a T (its class, a derived class or an implemented interface).
template <class T>
T Get(const MessageParameters& parameters, int index) {
    if constexpr (std::is_pointer_v<T>) {
        using Pointee = std::remove_pointer_t<T>;
        using Plain = std::remove_cv_t<Pointee>;
        int counter = -1;
        for (const MessageParameter& p : parameters) {
            if (p.Type() == &ParameterDetail::ObjectType) {
                if constexpr (std::is_class_v<Plain>) {
                    Engine::Object* object = p.Object();
                    if (!object) continue;
                    if (T cast = dynamic_cast<T>(object)) {
                        if (++counter == index) return cast;
                    }
                }
            } else if (p.Type() == &ParameterDetail::TypeOf<Plain*>) {
                if (++counter == index) return *static_cast<Plain* const*>(p.ValuePtr());
            }
        }
        return nullptr;
    } else {
        using V = ParameterDetail::Stored<T>;
        static_assert(!std::is_same_v<V, std::nullptr_t>);
        if (const MessageParameter* p = parameters.FindValue(&ParameterDetail::TypeOf<V>, index))
            return static_cast<T>(*static_cast<const V*>(p->ValuePtr()));
        return ParameterDetail::DefaultOf<T>();
    }
}

/// Debug text of a parameter array: a line break, then "[i]" + the element's text + " (" + its
/// type name + ")" and a line break for each element; an empty element shows as "[i]null".
std::string ToStringDebug(const MessageParameters& parameters);

} // namespace Qorv::ExtensionMethods
