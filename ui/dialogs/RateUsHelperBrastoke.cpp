/*
 * Puts a condition on daily wins in front of the base rate-us check.
 */
#include "ui/dialogs/RateUsHelperBrastoke.h"

#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "engine/Log.h"

namespace Qorv::UI {

void RateUsHelperBrastoke::Init(IPayer* payer) {
    Engine::Log::Info("Init in Brastoke");
    dataWinDaily.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataWinDailyId));
    const DataLong* wins = dataWinDaily.Get();
    // A missing record counts like zero wins. Returning here leaves dataRateUs as an earlier call
    // set it.
    if (!wins || wins->Value() <= 0) return;
    RateUsHelperBase::Init(payer);
}

} // namespace Qorv::UI
