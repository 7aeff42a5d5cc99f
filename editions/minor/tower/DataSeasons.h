#pragma once

#include "editions/minor/tower/CurrentRecordCollection.h"
#include "editions/minor/tower/DataSeason.h"

namespace Qorv {

/// The player's seasons (ReferenceType::Seasons).
class DataSeasons : public CurrentRecordCollection<DataSeason, ReferenceType::Seasons> {
public:
    /// The season of that gallery id becomes current when it is bought and not current yet;
    /// anything else changes nothing.
    void TrySetCurrent(int galleryId);
};

} // namespace Qorv
