#include "services/ads/AdsFacebook.h"

#include "engine/Log.h"

#include <utility>

namespace Qorv {

AdsFacebookPlacement* AdsFacebook::GetPlacement(std::string_view placementId) {
    // Index what was added since the last lookup; a later entry with the same id wins.
    for (; indexed < placementsList.size(); ++indexed) index[placementsList[indexed].placementId] = indexed;
    auto found = index.find(std::string(placementId));
    if (found == index.end() || found->second >= placementsList.size()) return nullptr;
    return &placementsList[found->second];
}

void AdsFacebook::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    Engine::Log::Warning("Ads Facebook: SHOW");
    const std::string id(placementId);
    AdsFacebookPlacement* placement = GetPlacement(id);
    if (!placement) {
        placementsList.emplace_back(id);
        placement = GetPlacement(id);
    }
    // An earlier show still waiting for its answer gets it now.
    if (placement->OnAdsComplete) RunOnce(placement->OnAdsComplete, id, false);
    placement->OnAdsComplete = Completion(this, std::move(callback));
    AnswerNextFrame(*this, id, false);
}

} // namespace Qorv
