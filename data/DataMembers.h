#pragma once

#include "data/DataCollection.h"
#include "data/DataMember.h"

namespace Qorv {

/// The players of one leaderboard (ReferenceType::Members), filled by the leaderboard logic.
class DataMembers : public DataCollectionOf<DataMember, ReferenceType::Members> {
public:
    /// The first member, in list order, that is the player; nullptr when none is.
    DataMember* Me() const;
};

} // namespace Qorv
