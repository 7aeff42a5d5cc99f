/*
 * Ties each analytics class to the name by which scene files ask for it. The strings are a
 * contract with those files: renaming a class is harmless, while changing its string breaks scenes
 * that use it.
 */
#include "services/analytics/AnalyticsComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/analytics/AmplitudeAPI.h"
#include "services/analytics/Analitycs.h"
#include "services/analytics/AppMetricaAPI.h"
#include "services/analytics/AppsFlyerAPI.h"
#include "services/analytics/FacebookAPI.h"

namespace Qorv {

void RegisterAnalyticsComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Analitycs>("Analitycs");
    ComponentRegistry::Register<AppMetricaAPI>("AppMetricaAPI");
    ComponentRegistry::Register<AppsFlyerAPI>("AppsFlyerAPI");
    ComponentRegistry::Register<AmplitudeAPI>("AmplitudeAPI");
    ComponentRegistry::Register<FacebookAPI>("FacebookAPI");
}

} // namespace Qorv
