#pragma once

namespace Qorv {

/// Registers the analytics fan-out and its adapters under the names scene files give them
/// ("Analitycs", "AppMetricaAPI", "AppsFlyerAPI", "AmplitudeAPI", "FacebookAPI"). Safe to call again.
void RegisterAnalyticsComponents();

} // namespace Qorv
