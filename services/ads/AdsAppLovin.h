#pragma once

#include "services/ads/AdsBase.h"

#include <string>

namespace Qorv {

/// The AppLovin provider (StaticType::AdsAppLovin). Init starts the network with its keys and
/// loads no placement. Configuration: "applovin.iOSId", "applovin.androidId", "applovin.sdkKey",
/// "applovin.reportKey" (the keys are 86 characters of letters, digits, "-" and "_").
class AdsAppLovin : public AdsBase {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsAppLovin; }

    /// Starts the network with its keys; no placement is loaded.
    void Init() override;

    /// The network's SDK key from the configuration (empty when not configured).
    std::string SdkKey() const { return Configured("sdkKey"); }
    /// The network's report key from the configuration.
    std::string ReportKey() const { return Configured("reportKey"); }

protected:
    std::string_view ConfigName() const override { return "applovin"; }
    AdsNetworkKeys Keys() const override;
};

} // namespace Qorv
