#pragma once

#include "data/player/Data.h"
#include "editions/idle_merge/reference/ReferenceTimeWarp.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

class IPayer;
class IPrice;

/// The player's record of a time warp (ReferenceType::TimeWarps): how many were bought.
/// JSON key after the base's: "count".
class DataTimeWarp : public Data {
public:
    DataTimeWarp() = default;
    DataTimeWarp(std::string id, const IReference& reference);

    /// Warps bought (or given) so far.
    int64_t Count() const { return count; }
    void SetCount(int64_t value) { count = value; }
    /// The warp's designer record, cached while its id matches.
    ReferenceTimeWarp* Reference() override;

    /// Pays the price, then gives the warp; a price that cannot be paid logs "Can't buy '{0}'" and
    /// gives false.
    bool Buy(IPayer* payer);
    /// Pays out the warp's income and counts it; announced.
    bool Reward(IPrice& price, IPayer* payer) override;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    bool Give(IPayer* payer);

    int64_t count = 0;
    // Not saved: kept while its id matches.
    Engine::Ref<ReferenceTimeWarp> referenceWarp;
};

} // namespace Qorv
