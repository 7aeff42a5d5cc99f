#pragma once

#include <functional>
#include <string_view>

namespace Qorv {

/// The rewarded-ads service (StaticType::AdsManager).
class IADS {
public:
    virtual ~IADS() = default;
    /// True when one of the ad networks has an ad ready for the placement.
    virtual bool AdAvailable(std::string_view placementId) = 0;
    /// Shows a rewarded ad of the placement and later calls the callback once: true when the ad
    /// was watched to its reward, false otherwise.
    virtual void ShowAds(std::string_view placementId, std::function<void(bool)> callback) = 0;
};

} // namespace Qorv
