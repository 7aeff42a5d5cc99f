#pragma once

#include "data/player/Data.h"
#include "data/rewards/ReferenceRewardCounter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

class DataLong;
class IPayer;
class IPrice;
class ReferenceRewardUniversal;

/// The player's place in a cycle of rewards (a daily bonus). The record keeps no value of its own:
/// the position lives in the player's long record named by the designer record's dataCounterId, so
/// it survives restarts through the longs file.
/// JSON keys: the base's only.
class DataRewardCounter : public Data {
public:
    DataRewardCounter() = default;
    DataRewardCounter(std::string id, const IReference& reference);

    /// The designer cycle, or nullptr (logged) when it is gone.
    ReferenceRewardCounter* Reference() override;

    /// The position of the next reward: the long record's value held to the 32-bit range; 0
    /// without the long record.
    int32_t Counter();
    /// Writes the position to the long record, which announces it (the longs are saved, this
    /// collection is not marked); nothing without the long record.
    void SetCounter(int32_t value);

    /// The reward at the position, after which the position moves on, back to 0 after the last.
    /// A position outside the list (the designers shortened it since) starts the cycle again at
    /// the first reward. The caller pays the reward. nullptr, with nothing changed, without
    /// rewards or without the long record (logged).
    std::shared_ptr<ReferenceRewardUniversal> Get();
    /// The amount of the reward at the position, without moving it; 0 when Get would give none.
    double GetAmount(IPayer* payer);

    /// Only announces the record; true.
    bool Reward(IPrice& price, IPayer* payer) override;

private:
    // The long record of the position: looked up at first use and kept; looked up again while
    // absent.
    DataLong* CounterRecord();
    // The position to use in a list of count rewards: the stored one when it is inside, else 0.
    int32_t Position(size_t count);

    Engine::Ref<DataLong> counter;
};

} // namespace Qorv
