#pragma once

#include "engine/EnumNames.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>

namespace Qorv {

/// What an audio source of a scene object is for.
QORV_ENUM(AudioSourceType, int32_t, None = -1, Interface = 0, Music = 1, Speech = 2, Sound3D = 3)

/// An audio source announced by kind.
class IItemAudioSource {
public:
    virtual ~IItemAudioSource() = default;
    virtual AudioSourceType Type() const = 0;
    /// The audio source, or nullptr.
    virtual Engine::Audio::AudioSource* Audio() const = 0;
};

} // namespace Qorv
