/*
 * Ties the names of the ads services to the classes created for them, one registration per class.
 */
#include "services/ads/AdsComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/ads/AdsAdmob.h"
#include "services/ads/AdsAppLovin.h"
#include "services/ads/AdsContainer.h"
#include "services/ads/AdsFacebook.h"
#include "services/ads/AdsIronSource.h"
#include "services/ads/AdsManager.h"

namespace Qorv {

void RegisterAdsComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<AdsContainer>("AdsContainer");
    // Not the service found under StaticType::AdsManager: that type is reported by AdsContainer,
    // registered above under its own class name.
    ComponentRegistry::Register<AdsManager>("AdsManager");
    ComponentRegistry::Register<AdsFacebook>("AdsFacebook");
    ComponentRegistry::Register<AdsAdmob>("AdsAdmob");
    ComponentRegistry::Register<AdsIronSource>("AdsIronSource");
    ComponentRegistry::Register<AdsAppLovin>("AdsAppLovin");
}

} // namespace Qorv
