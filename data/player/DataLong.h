#pragma once

#include "data/player/Data.h"
#include "data/reference/ReferenceLong.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A player counter or time stamp held as a whole number. It is its own score.
/// JSON key after the base's: "value" (a whole number).
class DataLong : public Data {
public:
    DataLong() = default;
    /// Starts at the designer record's default value.
    DataLong(std::string id, const IReference& reference);

    /// Plain reads and writes; assigning raises nothing.
    int64_t Value() const { return value; }
    void SetValue(int64_t v) { value = v; }
    /// Sets the value and raises OnChangedItem.
    void Set(int64_t v);
    /// Adds delta and raises OnChangedItem.
    void Increment(int64_t delta);

    double AmountValue() const override { return static_cast<double>(value); }
    double Score() const override { return static_cast<double>(value); }
    /// Stores the score truncated toward zero.
    void SetScore(double v) override { value = TruncateToLong(v); }
    ReferenceLong* Reference() override;
    /// The designer record's description translated, with {0} the value and {1} the record's
    /// maximum; empty without a designer record.
    std::string GetText();
    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    /// Adds the price's amount truncated toward zero and raises OnChangedItem.
    bool Reward(IPrice& price, IPayer* payer) override;

private:
    int64_t value = 0;
};

} // namespace Qorv
