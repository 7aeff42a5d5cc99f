#pragma once

#include "engine/Ref.h"

#include <vector>

namespace Qorv {

class INetPlayer;

/// One team of a networked match as the rules count it. A team's number is its key in the rules'
/// team dictionary; ID is never set and stays 0.
struct TeamNet {
    int ID = 0;
    /// The team's players (a player whose unit went away reads as empty).
    std::vector<Engine::Ref<INetPlayer>> Players;
    int Score = 0;
};

} // namespace Qorv
