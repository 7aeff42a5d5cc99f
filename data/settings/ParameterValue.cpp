/*
 * Converts a named double to and from a dictionary and lists both fields for a visitor; the
 * constructor reads the same two keys that Serialize writes, so a pair survives the round trip.
 */
#include "data/settings/ParameterValue.h"

#include "core/files/JsonConversion.h"
#include "engine/Fields.h"

namespace Qorv {

ParameterValue::ParameterValue(const Engine::ValueDict* dictionary)
    : key(ExtensionsBase::Extract<std::string>(dictionary, "key")),
      value(ExtensionsBase::Extract<double>(dictionary, "value")) {}

Engine::ValueDict ParameterValue::Serialize() const {
    return Engine::ValueDict{{"key", Engine::Value(key)}, {"value", Engine::Value(value)}};
}

void ParameterValue::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, key);
    QORV_FIELD(v, value);
}

} // namespace Qorv
