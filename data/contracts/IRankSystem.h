#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

class IRank;

/// The rank service (StaticType::RankSystem): the player's rank by experience.
class IRankSystem : public virtual IStatic {
public:
    ~IRankSystem() override = default;

    /// The current rank; nullptr until the profile has loaded.
    virtual IRank* Current() = 0;
    /// The rank at that index of the list, the index held inside the list.
    virtual IRank* GetRank(int index) = 0;
    /// The rank an experience reaches.
    virtual IRank* GetRank(double expa) = 0;
};

} // namespace Qorv
