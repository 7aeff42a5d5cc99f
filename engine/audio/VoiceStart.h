#pragma once

namespace Engine::Audio {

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

} // namespace Engine::Audio
