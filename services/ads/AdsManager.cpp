/*
 * Answers each show false through the next-frame helper, keeping the wrapped callback in the
 * placement until then.
 */
#include "services/ads/AdsManager.h"

#include "engine/Log.h"

#include <utility>

namespace Qorv {

AdsPlacement* AdsManager::GetPlacement(std::string_view placementId) {
    auto found = placements.find(placementId);
    return found == placements.end() ? nullptr : &found->second;
}

void AdsManager::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    const std::string id(placementId);
    // An existing placement is left as it is, so an unanswered show of the same id is still found
    // below.
    AdsPlacement& placement = placements.try_emplace(id, id).first->second;
    // An earlier show still waiting for its answer gets it now.
    if (placement.OnAdsComplete) RunOnce(placement.OnAdsComplete, id, false);
    // Replaces the stored handler, hence the earlier show is answered first.
    placement.OnAdsComplete = Completion(this, std::move(callback));
    AnswerNextFrame(*this, id, false);
}

} // namespace Qorv
