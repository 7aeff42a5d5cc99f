#pragma once

namespace Qorv {

/// A component that puts itself back in its first state when its unit respawns (what other
/// engines reach by a message sent by name).
class IRespawnReset {
public:
    virtual ~IRespawnReset() = default;
    virtual void Reset() = 0;
};

} // namespace Qorv
