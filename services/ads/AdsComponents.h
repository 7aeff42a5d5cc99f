#pragma once

namespace Qorv {

/// Registers the ads services under the names scene files give them ("AdsContainer",
/// "AdsManager", "AdsFacebook", "AdsAdmob", "AdsIronSource", "AdsAppLovin"). Safe to call again.
void RegisterAdsComponents();

} // namespace Qorv
