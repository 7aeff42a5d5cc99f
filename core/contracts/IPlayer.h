#pragma once

namespace Qorv {

/// A band of the follower-gathering edition, as the game manager's queries name it. No members.
class IPlayer {
public:
    virtual ~IPlayer() = default;
};

} // namespace Qorv
