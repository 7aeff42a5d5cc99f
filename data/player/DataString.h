#pragma once

#include "data/player/Data.h"
#include "data/reference/ReferenceString.h"

#include <string>

namespace Qorv {

/// A player text (a name, a consent stamp). JSON key after the base's: "value" (a text).
class DataString : public Data {
public:
    DataString() = default;
    /// Starts at the designer record's default value; the default "Player" becomes "Player_" and a
    /// short number from the clock (1000 to 9999), a name that fits the HUD. A stored name is read
    /// back as it was written, whatever its form.
    DataString(std::string id, const IReference& reference);

    /// Plain reads and writes; assigning raises nothing.
    const std::string& Value() const { return value; }
    void SetValue(std::string v) { value = std::move(v); }
    /// Sets the value and raises OnChangedItem.
    void Set(std::string v);

    ReferenceString* Reference() override;
    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    std::string value;
};

} // namespace Qorv
