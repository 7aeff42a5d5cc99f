/*
 * Lets the profile's credits read and write the player's credits record, falling back to the
 * stored setting of Profile. Both directions look the record up anew on each call, so they switch
 * over as soon as it appears or goes.
 */
#include "editions/shooter/ProfileShooter.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IProfileCommon.h"
#include "core/files/ReferenceType.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResource.h"
#include "data/profile/SaveKey.h"
#include "data/profile/Saves.h"
#include "editions/shooter/ShooterService.h"

#include <cmath>
#include <limits>

namespace Qorv {

namespace {

// The credits record, looked up quietly: a scene without it uses the stored setting.
DataResource* CreditsRecord() {
    auto* data = ShooterService<IProfileCommon>(StaticType::ProfileCommon);
    DataCollection* resources = data ? data->GetDatas<DataCollection>(ReferenceType::Resources) : nullptr;
    if (!resources) return nullptr;
    for (const auto& record : resources->Items())
        if (record && record->ReferenceId() == "resources.credits") return dynamic_cast<DataResource*>(record.get());
    return nullptr;
}

} // namespace

// The designer's number serves as the default handed to the lookup.
int32_t ProfileShooter::Slots() { return Saves::Get(SaveKey::Slots, slots); }

int32_t ProfileShooter::Credits() {
    DataResource* record = CreditsRecord();
    if (!record) return Profile::Credits();
    const double value = std::floor(record->Value());
    // The limits are tested while the value is still a double, because casting one outside the
    // int32_t range is undefined. So 12.9 gives 12, -3 gives 0 and 3e9 gives 2147483647.
    if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return value <= 0.0 ? 0 : static_cast<int32_t>(value);
}

void ProfileShooter::SetCredits(int32_t value) {
    if (DataResource* record = CreditsRecord()) record->Set(static_cast<double>(value));
    else Profile::SetCredits(value);
}

} // namespace Qorv
