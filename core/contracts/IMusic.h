#pragma once

#include "core/registry/IStatic.h"

#include <string>

namespace Qorv {

/// The music service (StaticType::Music): background music by placement name ("menu", "slow",
/// "fast", ...).
class IMusic : public virtual IStatic {
public:
    ~IMusic() override = default;

    /// Starts the placement, fading the one that plays out; nothing when it already plays.
    virtual void Play(const std::string& placement) = 0;
};

} // namespace Qorv
