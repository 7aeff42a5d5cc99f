#pragma once

#include <cstdint>

namespace Qorv::QUESTS {

/// The player's diary of quest ids.
class IDiary {
public:
    virtual ~IDiary() = default;
    /// Makes the id available (when it is not); then switches it off when current, else on.
    virtual void Switch(int32_t id) = 0;
    /// Takes the id off the available and current lists and appends it to the completed list.
    virtual void Complete(int32_t id) = 0;
};

} // namespace Qorv::QUESTS
