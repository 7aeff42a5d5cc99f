/*
 * Hands out rewards from a designer list in turn, keeping the position in a separate long record.
 * CounterRecord finds that record, Counter and SetCounter read and write it, and Position turns
 * the stored number into a usable index. Get and GetAmount share Position, so the amount shown
 * belongs to the reward that Get would hand out next.
 */
#include "data/player/DataRewardCounter.h"

#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "data/rewards/ReferenceRewardsUniversal.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace Qorv {

DataRewardCounter::DataRewardCounter(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceRewardCounter* DataRewardCounter::Reference() {
    return dynamic_cast<ReferenceRewardCounter*>(Data::Reference());
}

DataLong* DataRewardCounter::CounterRecord() {
    if (DataLong* cached = counter.Get()) return cached;
    ReferenceRewardCounter* designer = Reference();
    if (!designer) return nullptr;
    DataLong* found = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, designer->DataCounterId());
    // A failed lookup stores null, so the next call searches again.
    counter.Reset(found);
    return found;
}

int32_t DataRewardCounter::Counter() {
    DataLong* record = CounterRecord();
    if (!record) return 0;
    // Clamped because a bare narrowing cast would not keep the size: 3000000000 becomes
    // 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(record->Value(), std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void DataRewardCounter::SetCounter(int32_t value) {
    if (DataLong* record = CounterRecord()) record->Set(value);
}

int32_t DataRewardCounter::Position(size_t count) {
    const int32_t stored = Counter();
    // With three rewards, stored values of 5 or -1 both give 0. An empty list gives 0 too, which
    // is no valid index, so callers rule out empty lists first.
    return stored >= 0 && static_cast<size_t>(stored) < count ? stored : 0;
}

std::shared_ptr<ReferenceRewardUniversal> DataRewardCounter::Get() {
    ReferenceRewardCounter* designer = Reference();
    ReferenceRewardsUniversal* rewards = designer ? designer->Rewards() : nullptr;
    if (!rewards || rewards->List().empty()) {
        Engine::Log::Error("Reward counter '" + referenceId + "' has no rewards: nothing given", this);
        return nullptr;
    }
    // Without the record the position could neither be read nor moved on: the same reward would
    // come every time.
    if (!CounterRecord()) {
        Engine::Log::Error("Reward counter '" + referenceId + "' has no counter record '" +
                               designer->DataCounterId() + "': nothing given",
                           this);
        return nullptr;
    }
    const auto& list = rewards->List();
    const int32_t position = Position(list.size());
    const size_t next = static_cast<size_t>(position) + 1;
    // Wraps after the last reward: in a list of three, position 2 makes next 3, so 0 is stored
    // while the reward at 2 is returned.
    SetCounter(next >= list.size() ? 0 : static_cast<int32_t>(next));
    return list[static_cast<size_t>(position)];
}

double DataRewardCounter::GetAmount(IPayer* payer) {
    ReferenceRewardCounter* designer = Reference();
    ReferenceRewardsUniversal* rewards = designer ? designer->Rewards() : nullptr;
    // The same conditions under which Get gives nothing; the null test must come before List is
    // read.
    if (!rewards || rewards->List().empty() || !CounterRecord()) return 0.0;
    const auto& reward = rewards->List()[static_cast<size_t>(Position(rewards->List().size()))];
    return reward ? reward->GetAmount(payer) : 0.0;
}

bool DataRewardCounter::Reward(IPrice& price, IPayer* payer) {
    (void)price;
    (void)payer;
    // The position is not touched here; Get is what moves it.
    Send();
    return true;
}

} // namespace Qorv
