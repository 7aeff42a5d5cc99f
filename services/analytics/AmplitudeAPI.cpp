/*
 * Reads the adapter's key from the service configuration on creation, empty by default.
 */
#include "services/analytics/AmplitudeAPI.h"

#include "services/ServiceConfig.h"

namespace Qorv {

void AmplitudeAPI::OnCreated() {
    AnalitycsBase::OnCreated();
    id = ServiceConfig::Get(IdSetting, "");
}

} // namespace Qorv
