#pragma once

#include "core/contracts/IPlayer.h"

namespace Qorv {

/// A band of the follower edition as the action core reads it: found on a bot's object or its
/// parents, and on a unit's collider record. The edition implements it.
class IBand : public IPlayer {
public:
    ~IBand() override = default;
    /// The members, plus 1 for the leader.
    virtual int Count() const = 0;
};

} // namespace Qorv
