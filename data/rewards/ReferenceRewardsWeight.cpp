/*
 * Lists the non-null rewards and draws one of them with a chance in proportion to its weight.
 */
#include "data/rewards/ReferenceRewardsWeight.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Qorv {

std::vector<IPrice*> ReferenceRewardsWeight::Rewards() const {
    std::vector<IPrice*> rewards;
    rewards.reserve(items.size());
    // Null entries are left out, so an index here can differ from the index in items.
    for (const auto& reward : items)
        if (reward) rewards.push_back(reward.get());
    return rewards;
}

std::shared_ptr<ReferenceRewardWeight> ReferenceRewardsWeight::GetOne() const {
    int64_t total = 0;
    for (const auto& reward : items)
        if (reward) total += reward->Weight();
    float r = Engine::Random::Range(0.0f, static_cast<float>(total));
    Engine::Log::Info(ExtensionMethods::Format("Summ: {0}; Rnd: {1}", total, r));
    for (const auto& reward : items) {
        if (!reward) continue;
        // With weights 1, 3 and 6, a draw of 3.5 falls to 2.5 and then to -0.5, which picks the
        // second reward.
        r -= static_cast<float>(reward->Weight());
        if (r <= 0.0f) return reward;
    }
    return nullptr;
}

} // namespace Qorv
