#pragma once

#include "engine/Fields.h"
#include "engine/Value.h"

#include <string>
#include <type_traits>
#include <vector>

// A record whose JSON keys are its field names takes its stored form from its fields: the keys a
// class adds to its base's form are the fields it declares after its base's, written in declaration
// order and read by the rules of the hand-written readers they replace (JsonConversion.h, Extract):
// a missing key gives the kind's zero with the warning "Key was not found '{0}'", a value of another
// kind gives the zero with the problem noted ("Can't convert '{0}' to format '{1}', it '{2}'").
namespace Qorv::StoredFields {

/// What a read does with a key the dictionary lacks.
enum class MissingKey {
    /// Warns with the location and gives the kind's zero, as Extract does.
    Warn,
    /// Keeps the member's value, silently (keys added after files were written).
    Keep,
};

/// The read mode of the stored forms, its lines sent to the log and the current JsonHelper::ReadScope.
Engine::FieldReadMode ReadMode(MissingKey missing);

namespace Detail {

/// Names of the fields the declaration of Base gives, in order (Base's own declaration, not an override).
template <class Base, class T>
std::vector<std::string> BaseNames(const T& record) {
    Engine::ValueDict written;
    Engine::FieldVisitor visitor(written);
    // Declarations take members by reference; a writing visitor only reads them.
    const_cast<T&>(record).Base::DeclareFields(visitor);
    std::vector<std::string> names;
    names.reserve(written.Size());
    for (const auto& [key, value] : written) names.push_back(key);
    return names;
}

} // namespace Detail

/// Reads the fields record declares after those of Base from dictionary.
template <class Base, class T>
void ReadOwn(T& record, const Engine::ValueDict& dictionary, MissingKey missing = MissingKey::Warn) {
    static_assert(std::is_base_of_v<Base, T>);
    Engine::FieldReadMode mode = ReadMode(missing);
    mode.skip = Detail::BaseNames<Base>(record);
    Engine::FieldVisitor::ReadState state(Engine::FieldSource{}, nullptr, 0, &mode);
    Engine::FieldVisitor visitor(dictionary, state);
    record.T::DeclareFields(visitor);
}

/// The base's form (what Base::Serialize gives) with the fields record declares after those of
/// Base set after it, in declaration order.
template <class Base, class T>
Engine::ValueDict WriteOwn(const T& record) {
    static_assert(std::is_base_of_v<Base, T>);
    Engine::ValueDict baseForm = record.Base::Serialize();
    const std::vector<std::string> skip = Detail::BaseNames<Base>(record);
    Engine::ValueDict written;
    Engine::FieldVisitor visitor(written);
    const_cast<T&>(record).T::DeclareFields(visitor);
    for (auto& [key, value] : written) {
        bool inBase = false;
        for (const std::string& name : skip) inBase = inBase || name == key;
        if (!inBase) baseForm.Set(key, std::move(value));
    }
    return baseForm;
}

} // namespace Qorv::StoredFields
