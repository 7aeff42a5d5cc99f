#pragma once

#include "engine/audio/IAudioBackEnd.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

namespace Engine::Audio {

/// The one back end of the process (one sound device), shared by every world.
class AudioBackEnd {
public:
    /// The back end in use: a NullAudioBackEnd until another is selected.
    static IAudioBackEnd& Current();
    /// Replaces the back end (nullptr: a fresh null back end). The old one is destroyed, its voices
    /// with it; sources still playing start again on the new one at their present position.
    static void Select(std::unique_ptr<IAudioBackEnd> backEnd);
    /// Counts selections: a voice started under another generation belongs to a back end that is gone.
    static uint64_t Generation();
};

} // namespace Engine::Audio
