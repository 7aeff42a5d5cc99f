/*
 * Extends the base provider's keys with two more configured ones before the network starts.
 */
#include "services/ads/AdsAppLovin.h"

namespace Qorv {

void AdsAppLovin::Init() {
    BindPlacements();
    Network()->Init(Keys());
}

AdsNetworkKeys AdsAppLovin::Keys() const {
    AdsNetworkKeys keys = AdsBase::Keys();
    keys.sdkKey = SdkKey();
    keys.reportKey = ReportKey();
    return keys;
}

} // namespace Qorv
