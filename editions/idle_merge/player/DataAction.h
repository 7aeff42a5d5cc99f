#pragma once

#include "data/player/Data.h"
#include "data/reference/ReferenceAction.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The player's record of an exchange action (ReferenceType::Actions) such as
/// "actions.goldtopremium"; the designer action holds the price and the reward.
/// JSON key after the base's: "reward".
class DataAction : public Data {
public:
    DataAction() = default;
    DataAction(std::string id, const IReference& reference);

    int64_t RewardSummary() const { return rewardSummary; }
    void SetRewardSummary(int64_t value) { rewardSummary = value; }
    /// The designer action, cached while its id matches.
    ReferenceAction* Reference() override;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    int64_t rewardSummary = 0;
    // Not saved: kept while its id matches.
    Engine::Ref<ReferenceAction> referenceAction;
};

} // namespace Qorv
