#pragma once

#include "engine/audio/IAudioBackEnd.h"
#include "engine/audio/VoiceStart.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Audio {

/// Sound through SDL2_mixer: one mixer channel per voice, the clip's samples converted once per
/// pitch to the device's format and rate and shared by the voices that play them. A looping voice
/// loops on the device; one started part-way (after a pitch or loop change) plays from there. The
/// device never decides whether a source plays: the sources' game clock stops voices when their
/// clip has ended there.
class SdlAudioBackEnd final : public IAudioBackEnd {
public:
    /// Opens the sound device; nullptr, with the reason in error, when SDL's audio or the mixer
    /// cannot be opened with the present driver.
    static std::unique_ptr<SdlAudioBackEnd> Open(std::string& error);
    ~SdlAudioBackEnd() override;
    SdlAudioBackEnd(const SdlAudioBackEnd&) = delete;
    SdlAudioBackEnd& operator=(const SdlAudioBackEnd&) = delete;

    std::string_view Name() const override { return "SDL"; }
    int Start(const AudioClip& clip, const VoiceStart& start) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetGain(int voice, float gain) override;

    /// The audio driver in use ("pulseaudio", "dummy", ...).
    const std::string& Driver() const { return driver; }
    /// Voices started and not stopped.
    size_t VoiceCount() const;
    /// Mixer channels sounding now (a voice whose sound ran out on the device no longer counts).
    int PlayingChannels() const;
    /// The mixer volume (0..128) of a voice's channel, -1 for an unknown voice.
    int ChannelVolume(int voice) const;

private:
    struct Impl;
    SdlAudioBackEnd();
    std::unique_ptr<Impl> impl;
    std::string driver;
};

/// Where a sound device shows itself without opening one: a sound server named by PULSE_SERVER,
/// a server socket in the runtime folder (XDG_RUNTIME_DIR: "pulse/native", "pipewire-0"), or a
/// PCM device in the sound device folder. nullptr or empty: not there.
struct SoundPlaces {
    const char* pulseServer = nullptr;
    const char* runtimeDir = nullptr;
    std::filesystem::path soundDevices;
};
/// Whether any of the places shows a sound device.
bool SoundDeviceInSight(const SoundPlaces& places);

/// Selects the SDL back end for the window build. Without SDL_AUDIODRIVER set and with no sound
/// device in sight (PULSE_SERVER, XDG_RUNTIME_DIR, /dev/snd), "dummy" is set before SDL tries the
/// real drivers, so that their libraries print nothing. When no sound device opens, SDL_AUDIODRIVER
/// is set to "dummy" and the device opened again (a silent device that keeps time); when even that
/// fails the null back end stays, after one warning line. True when the SDL back end is in use.
bool SelectSdlAudio();

} // namespace Engine::Audio
