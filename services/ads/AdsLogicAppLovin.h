#pragma once

#include "services/ads/AdsLogicBase.h"

#include <functional>
#include <string>
#include <utility>

namespace Qorv {

/// The general AppLovin logic; no placement chooses it (the rewarded and interstitial logics do
/// the work). Never ready.
class AdsLogicAppLovin : public AdsLogicBase {
public:
    AdsLogicAppLovin(std::string placementId, std::string platformId, std::function<void(bool)> callback)
        : placementId(std::move(placementId)), platformId(std::move(platformId)), callback(std::move(callback)) {}

    std::string placementId;
    /// The network's unit id of the running platform.
    std::string platformId;
    /// The placement's result handler.
    std::function<void(bool)> callback;
};

} // namespace Qorv
