/*
 * Finds the player's own member by a linear scan over the collection's records.
 */
#include "data/player/DataMembers.h"

namespace Qorv {

DataMember* DataMembers::Me() const {
    for (const auto& record : Items())
        if (auto* member = dynamic_cast<DataMember*>(record.get()); member && member->IsMe()) return member;
    return nullptr;
}

} // namespace Qorv
