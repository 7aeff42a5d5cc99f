#pragma once

#include "data/rewards/ReferenceRewardUniversal.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A universal reward that takes part in a weighted pick (a roulette sector). Writes the tag
/// "reward.universal". Designer fields after the base's: "weight", "text" (not in its JSON).
class ReferenceRewardWeight : public ReferenceRewardUniversal {
public:
    /// The translation of text when one is set, else the short money text of the amount.
    std::string GetAmountString(IPayer* payer) override;

    int64_t Weight() const { return weight; }
    void SetWeight(int64_t value) { weight = value; }
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    int64_t weight = 1;
    std::string text;
};

} // namespace Qorv
