/*
 * Finds placements through the shared lookup helper and, after logging a warning, hands each show
 * to the helper for providers without a network.
 */
#include "services/ads/AdsFacebook.h"

#include "engine/Log.h"

#include <utility>

namespace Qorv {

AdsFacebookPlacement* AdsFacebook::GetPlacement(std::string_view placementId) {
    return FindPlacement(placementsList, index, indexed, placementId);
}

void AdsFacebook::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    Engine::Log::Warning("Ads Facebook: SHOW");
    ShowWithoutNetwork(*this, placementId, std::move(callback));
}

} // namespace Qorv
