#include "editions/idle_merge/tutorial/RateUsHelperTessarks.h"

#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"

namespace Qorv {

void RateUsHelperTessarks::Init(IPayer* payer) {
    levelHelper = std::make_unique<ReferenceSettingsLevelHelper>();
    // A missing settings collection is reported by the helper; nobody is asked then.
    const ReferenceSettingsUnitLevel* settings = levelHelper->CurrentSettings();
    if (!settings || settings->Level() <= MinUnitLevel) return;
    UI::RateUsHelperBase::Init(payer);
}

} // namespace Qorv
