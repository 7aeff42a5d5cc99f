#pragma once

#include "data/reference/ReferenceBase.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The default of a player counter, with the text key that describes it and its maximum.
/// Designer fields after the base's: "defaultValue", "description", "maxValue"; only
/// "defaultValue" is a JSON key.
class ReferenceLong : public ReferenceBase {
public:
    int64_t DefaultValue() const { return defaultValue; }
    /// Text key of a format: {0} the value, {1} the maximum.
    const std::string& Description() const { return description; }
    int64_t MaxValue() const { return maxValue; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    int64_t defaultValue = 0;
    std::string description;
    int64_t maxValue = -1;
};

} // namespace Qorv
