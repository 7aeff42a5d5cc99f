#pragma once

#include "data/player/Data.h"
#include "data/reference/ReferenceBool.h"

namespace Qorv {

/// A player flag. JSON key after the base's: "value" (true or false).
class DataBool : public Data {
public:
    DataBool() = default;
    /// Starts at the designer record's default value.
    DataBool(std::string id, const IReference& reference);

    /// Plain reads and writes; assigning raises nothing.
    bool Value() const { return value; }
    void SetValue(bool v) { value = v; }
    /// Sets the value and raises OnChangedItem.
    void Set(bool v);

    ReferenceBool* Reference() override;
    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    bool value = false;
};

} // namespace Qorv
