#pragma once

#include "data/rewards/ReferenceRewardResource.h"

#include <cstdint>

namespace Qorv {

/// A resource reward worth a span of the board's income (a time warp): the board's full earning
/// per second times seconds. Writes the tag "reward.resource", so its JSON reads back as a plain
/// resource reward. Designer field and JSON key after the base's: "seconds".
class ReferenceRewardEarning : public ReferenceRewardResource {
public:
    /// EarningFullInSecond of the player's board x seconds; no discount applies. 0 (logged) when
    /// the payer has no board.
    double GetAmount(IPayer* payer) override;

    int64_t Seconds() const { return seconds; }
    void SetSeconds(int64_t value) { seconds = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v) override;

protected:
    // Four hours of income.
    int64_t seconds = 14400;
};

} // namespace Qorv
