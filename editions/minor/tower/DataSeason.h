#pragma once

#include "editions/minor/tower/CurrentRecordCollection.h"
#include "editions/minor/tower/DataOwnedRecord.h"
#include "editions/minor/tower/ReferenceSeason.h"

#include <string>

namespace Qorv {

/// The player's record of a season. A record made for a designer record is current when the
/// season is a default one; it starts without the bought flag.
class DataSeason : public DataOwnedRecord {
public:
    DataSeason() = default;
    DataSeason(std::string id, const IReference& reference);

    ReferenceSeason* Reference() override;
    /// Bought, a default season, or else the season's requirement.
    bool Available(IPayer* payer);
    int GalleryId() override;
    /// The season becomes bought; the change notice; true.
    bool Reward(IPrice& price, IPayer* payer) override;

protected:
    bool Sold() override;
};

} // namespace Qorv
