#pragma once

#include "editions/minor/tower/CurrentRecordCollection.h"
#include "editions/minor/tower/DataOwnedRecord.h"
#include "editions/minor/tower/ReferenceUnitZindle.h"

#include <string>

namespace Qorv {

/// The player's record of a skin. A record made for a designer record is current when the skin
/// is a default one, and a default skin starts bought.
class DataUnitZindle : public DataOwnedRecord {
public:
    DataUnitZindle() = default;
    DataUnitZindle(std::string id, const IReference& reference);

    ReferenceUnitZindle* Reference() override;
    /// Bought, or a default skin.
    bool Available(IPayer* payer);
    int GalleryId() override;
    /// A skin given as a reward (a wheel's or the daily bonus's prize) becomes bought; the change
    /// notice; true.
    bool Reward(IPrice& price, IPayer* payer) override;

protected:
    bool Sold() override;
};

} // namespace Qorv
