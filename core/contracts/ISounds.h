#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/MessageParameters.h"

namespace Engine {
class SceneObject;
}

namespace Engine::Audio {
class AudioClip;
class AudioSource;
} // namespace Engine::Audio

namespace Qorv {

/// The sound service (StaticType::Sounds): the designer's sounds by integer id.
class ISounds : public virtual IStatic {
public:
    ~ISounds() override = default;

    /// The service's own scene object.
    virtual Engine::SceneObject* SceneObject() const = 0;
    /// Plays the sound of an id. The parameters are read by type, each optional: the audio source
    /// to play on (a pooled one when there is none), a bool that keeps the source (true: it is not
    /// given back to the pool, the caller stops it), and a glm::vec3 world position (the origin
    /// when there is none). Gives the audio source used, or nullptr when nothing played (an
    /// unknown id, a sound played again before its minimum repeat time, a missing clip).
    virtual Engine::Audio::AudioSource* Play(int id, const MessageParameters& parameters) = 0;
    /// The clip of an id (loaded on first use), or nullptr for an unknown id, without a line.
    virtual Engine::Audio::AudioClip* GetClip(int id) = 0;
};

} // namespace Qorv
