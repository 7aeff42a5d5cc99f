#pragma once

#include "data/player/DataCollection.h"
#include "data/player/DataMember.h"

namespace Qorv {

/// The players of one leaderboard (ReferenceType::Members), filled by the leaderboard logic.
class DataMembers : public DataCollectionOf<DataMember, ReferenceType::Members> {
public:
    /// The first member, in list order, that is the player; nullptr when none is.
    DataMember* Me() const;
};

} // namespace Qorv
