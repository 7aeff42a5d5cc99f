#pragma once

#include "core/MessageParameters.h"

namespace Engine {
class Component;
}

namespace Qorv {

/// The sound service (StaticType::Sounds).
class ISounds {
public:
    virtual ~ISounds() = default;
    /// Plays the sound of an id. The parameters are read by type, each optional: the audio source
    /// to play on (a pooled one when there is none), a bool that keeps the source active after
    /// playing, and a glm::vec3 world position (the origin when there is none). Gives the audio
    /// source used, or nullptr when nothing played (an unknown id, or a sound played again before
    /// its minimum repeat time).
    virtual Engine::Component* Play(int id, const MessageParameters& parameters) = 0;
};

} // namespace Qorv
