#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

namespace Engine::Audio {

class AudioClip;

/// How a voice starts sounding.
struct VoiceStart {
    /// Position in the clip, in seconds at pitch 1.
    double offset = 0.0;
    /// Playback speed (1 normal, 2 twice as fast and an octave up); never negative.
    float pitch = 1.0f;
    /// Start again from the beginning at the end.
    bool loop = false;
    /// Linear gain 0..1.
    float gain = 1.0f;
};

/// What sounds the audio sources. Playback itself (position, end, loops) runs on the game clock in
/// the audio sources, so a back end only sounds what they tell it and never decides whether a
/// source plays: the same game behaves the same with or without a sound device.
class IAudioBackEnd {
public:
    virtual ~IAudioBackEnd() = default;
    /// A short name for log lines ("null", "SDL").
    virtual std::string_view Name() const = 0;
    /// Starts sounding the clip; gives a voice id above 0, or 0 when it cannot (nothing is heard,
    /// the source still plays on the clock).
    virtual int Start(const AudioClip& clip, const VoiceStart& start) = 0;
    /// Stops a voice for good (an unknown id is ignored).
    virtual void Stop(int voice) = 0;
    /// Holds or resumes a voice where it is.
    virtual void SetPaused(int voice, bool paused) = 0;
    /// Sets a voice's linear gain 0..1.
    virtual void SetGain(int voice, float gain) = 0;
};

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
