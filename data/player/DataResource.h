#pragma once

#include "data/player/Data.h"
#include "data/reference/ReferenceResource.h"

namespace Qorv {

/// The player's amount of a resource (a currency, experience): what prices take and rewards give.
/// JSON key after the base's: "value" (a number with a fraction).
class DataResource : public Data {
public:
    DataResource() = default;
    /// Starts at the designer record's default value.
    DataResource(std::string id, const IReference& reference);

    /// Plain reads and writes; assigning raises nothing.
    double Value() const { return value; }
    void SetValue(double v) { value = v; }
    /// Sets the value and raises OnChangedItem.
    void Set(double v);
    /// Adds delta; a gain also counts into Score, which never stays below the value. Raises
    /// OnChangedItem.
    void Increment(double delta);

    double AmountValue() const override { return value; }
    ReferenceResource* Reference() override;
    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    /// Value >= the price's amount.
    bool CheckPay(IPrice& price, IPayer* payer) override;
    /// Takes the amount without testing the balance (the price checks first).
    bool Pay(IPrice& price, IPayer* payer) override;
    bool Reward(IPrice& price, IPayer* payer) override;

private:
    double value = 0.0;
};

} // namespace Qorv
