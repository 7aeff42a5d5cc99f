#pragma once

#include "engine/EnumNames.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Qorv {

/// The kind of mixer a sound plays through: the sound service holds one template audio source per
/// kind.
QORV_ENUM(SoundMixer, int32_t, None = 0, UI = 1, Engine = 2, Effect = 3, Hit = 4, Explosion = 5, Shot = 6,
          Music = 7)

/// Marks which mixer kinds a designer field offers (for designer tools; nothing at run time reads
/// it).
struct SoundMixerSelectorAttribute {
    SoundMixerSelectorAttribute(std::initializer_list<SoundMixer> kinds) : mixers(kinds) {}

    /// The kinds offered, in the order given.
    std::vector<SoundMixer> mixers;
};

} // namespace Qorv
