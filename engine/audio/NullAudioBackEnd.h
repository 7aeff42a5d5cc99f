#pragma once

#include "engine/audio/IAudioBackEnd.h"

#include <cstddef>
#include <set>
#include <string_view>

namespace Engine::Audio {

/// The headless back end, and the default: sounds nothing and keeps the set of its voices, so a
/// test can see that nothing is left behind.
class NullAudioBackEnd final : public IAudioBackEnd {
public:
    std::string_view Name() const override { return "null"; }
    int Start(const AudioClip& clip, const VoiceStart& start) override;
    void Stop(int voice) override { voices.erase(voice); }
    void SetPaused(int, bool) override {}
    void SetGain(int, float) override {}
    /// Voices started and not stopped.
    size_t VoiceCount() const { return voices.size(); }

private:
    int next = 0;
    std::set<int> voices;
};

} // namespace Engine::Audio
