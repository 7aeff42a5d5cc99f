#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/dialogs/RateUsHelperBase.h"

#include <string>

namespace Qorv {
class DataLong;
}

namespace Qorv::UI {

/// The rate-us check that asks only players who have won today: those whose player long
/// dataWinDailyId exists and is above 0 (the follower-gathering edition's base screen holds one).
///
/// Designer fields after RateUsHelperBase's: "dataWinDailyId" ("longs.wins.daily").
class RateUsHelperBrastoke : public RateUsHelperBase {
public:
    std::string dataWinDailyId = "longs.wins.daily";

    void DeclareFields(Engine::FieldVisitor& v) {
        RateUsHelperBase::DeclareFields(v);
        QORV_FIELD(v, dataWinDailyId);
    }

    /// Logs "Init in Brastoke"; runs the base check only when the day's wins are above 0.
    void Init(IPayer* payer) override;

    /// The player long looked up by the last Init, or nullptr.
    DataLong* DataWinDaily() const { return dataWinDaily.Get(); }

private:
    Engine::Ref<DataLong> dataWinDaily;
};

} // namespace Qorv::UI
