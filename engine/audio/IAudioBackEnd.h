#pragma once

#include <string_view>

namespace Engine::Audio {

class AudioClip;
struct VoiceStart;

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

} // namespace Engine::Audio
