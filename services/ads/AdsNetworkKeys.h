#pragma once

#include <string>

namespace Qorv {

/// What an ad network's SDK is given when its provider starts. Secrets: never logged.
struct AdsNetworkKeys {
    /// The network's application id of the running platform.
    std::string appId;
    /// The network's SDK key (empty for networks without one).
    std::string sdkKey;
    /// The network's report key (empty for networks without one).
    std::string reportKey;
};

} // namespace Qorv
