#pragma once

#include "engine/Value.h"

#include <string>
#include <utility>

namespace Engine {
class FieldVisitor;
}

namespace Qorv {

/// A plain named double: the coefficients of rewards.
class ParameterValue {
public:
    std::string key;
    double value = 0.0;

    ParameterValue() = default;
    /// Reads "key" (text) and "value" (double); a missing dictionary or key logs and gives empty / 0.
    explicit ParameterValue(const Engine::ValueDict* dictionary);

    const std::string& Key() const { return key; }
    void SetKey(std::string text) { key = std::move(text); }
    double Value() const { return value; }
    void SetValue(double number) { value = number; }

    /// {"key", "value"}.
    Engine::ValueDict Serialize() const;

    /// Designer fields: key, value.
    void DeclareFields(Engine::FieldVisitor& v);
};

} // namespace Qorv
