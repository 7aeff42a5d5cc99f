/*
 * Sounds clips through SDL_mixer, with one channel for each voice. Start has Convert turn the clip
 * into the device's format at the wanted pitch, wraps the bytes in a chunk and plays it on a free
 * channel; Stop, SetPaused and SetGain find the voice by its id and do nothing for an unknown one.
 * The cache refers to conversions weakly, so it is the voices that keep them alive. SelectSdlAudio
 * opens the device, trying SDL's dummy driver when the first attempt fails, and hands the result
 * to AudioBackEnd.
 */
#include "engine/audio/SdlAudioBackEnd.h"

#include "engine/Log.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceStart.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace Engine::Audio {

namespace {

// The clip's samples in the device's format, at the rate that sounds them at one pitch.
struct Converted {
    std::vector<Uint8> bytes;
};

} // namespace

struct SdlAudioBackEnd::Impl {
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        // What the chunk points into: the shared conversion, or the voice's own rotated copy.
        std::shared_ptr<const Converted> converted;
        std::vector<Uint8> own;
    };
    struct CacheEntry {
        std::weak_ptr<const AudioClipData> data;
        std::weak_ptr<const Converted> converted;
    };

    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    int frameBytes = 0;
    int next = 0;
    std::map<int, Voice> voices;
    std::vector<int> freeChannels;
    int allocated = 0;
    std::map<std::pair<const AudioClipData*, float>, CacheEntry> cache;

    std::shared_ptr<const Converted> Convert(const std::shared_ptr<const AudioClipData>& data, float pitch) {
        const auto key = std::make_pair(data.get(), pitch);
        if (auto it = cache.find(key); it != cache.end()) {
            // The key is a raw address that later clip data may reuse; the weak pointer tells
            // whether this is still the same data.
            if (it->second.data.lock() == data)
                if (auto found = it->second.converted.lock()) return found;
            cache.erase(it);
        }
        // Sounding at another pitch is playing the samples as if they were recorded at another rate.
        const int rate = static_cast<int>(std::lround(static_cast<double>(data->frequency) * pitch));
        if (rate < 1 || data->samples.empty()) return nullptr;
        SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(data->channels), rate, format,
                                                     static_cast<Uint8>(channels), frequency);
        if (!stream) {
            Log::Error(std::string("Audio (SDL): cannot convert a clip to the device's format: ") + SDL_GetError());
            return nullptr;
        }
        auto converted = std::make_shared<Converted>();
        const int inBytes = static_cast<int>(data->samples.size() * sizeof(int16_t));
        // Without the flush the stream would keep back the last samples. If either call fails,
        // bytes stays empty and the result is nullptr.
        if (SDL_AudioStreamPut(stream, data->samples.data(), inBytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
            converted->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
            const int got = SDL_AudioStreamGet(stream, converted->bytes.data(), static_cast<int>(converted->bytes.size()));
            converted->bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
        }
        SDL_FreeAudioStream(stream);
        // Rounds down to whole frames: 4098 bytes at 4 per frame become 4096.
        converted->bytes.resize(converted->bytes.size() / static_cast<size_t>(frameBytes) * static_cast<size_t>(frameBytes));
        if (converted->bytes.empty()) return nullptr;
        // Conversions nobody plays any more leave the cache here.
        for (auto it = cache.begin(); it != cache.end();)
            it = it->second.converted.expired() ? cache.erase(it) : std::next(it);
        cache[key] = CacheEntry{data, converted};
        return converted;
    }

    int TakeChannel() {
        if (freeChannels.empty()) {
            // Doubles the channels, adding at least 8: 0, 8, 16, 32. They are pushed from the
            // highest down, so the lowest is taken first.
            const int more = std::max(8, allocated);
            Mix_AllocateChannels(allocated + more);
            for (int c = allocated + more - 1; c >= allocated; --c) freeChannels.push_back(c);
            allocated += more;
        }
        const int channel = freeChannels.back();
        freeChannels.pop_back();
        return channel;
    }

    // Gives the channel back and frees the chunk but not the samples, which the voice holds
    // through converted or own and must keep until this is done. Clearing both fields lets a
    // second call do nothing.
    void Release(Voice& voice) {
        if (voice.channel >= 0) {
            Mix_HaltChannel(voice.channel);
            freeChannels.push_back(voice.channel);
        }
        // Halted first: the device no longer reads the samples.
        if (voice.chunk) Mix_FreeChunk(voice.chunk);
        voice.chunk = nullptr;
        voice.channel = -1;
    }
};

namespace {

// SDL_mixer's full volume is 128: a gain of 0.5 gives 64, and one of 0.003 rounds to 0, silence.
int ToMixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME)));
}

} // namespace

SdlAudioBackEnd::SdlAudioBackEnd() : impl(std::make_unique<Impl>()) {}

std::unique_ptr<SdlAudioBackEnd> SdlAudioBackEnd::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // The audio subsystem was started above, so a failure here shuts it again; the destructor
        // does so only for a back end that opened fully.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackEnd> backEnd(new SdlAudioBackEnd());
    Impl& impl = *backEnd->impl;
    // The device may settle on another rate or channel count than asked for, so conversions use
    // what it reports.
    Mix_QuerySpec(&impl.frequency, &impl.format, &impl.channels);
    // 16-bit stereo gives 2 × 2 = 4 bytes.
    impl.frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(impl.format) / 8) * impl.channels;
    impl.allocated = Mix_AllocateChannels(-1);
    for (int c = impl.allocated - 1; c >= 0; --c) impl.freeChannels.push_back(c);
    const char* name = SDL_GetCurrentAudioDriver();
    backEnd->driver = name ? name : "";
    return backEnd;
}

SdlAudioBackEnd::~SdlAudioBackEnd() {
    // Channels are halted before the device closes under them, and the subsystem goes last, the
    // reverse of Open.
    for (auto& [id, voice] : impl->voices) impl->Release(voice);
    impl->voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackEnd::Start(const AudioClip& clip, const VoiceStart& start) {
    // Written this way round, the test turns away NaN as well as 0.
    if (!(start.pitch > 0.0f)) return 0;
    std::shared_ptr<const Converted> converted = impl->Convert(clip.Data(), start.pitch);
    if (!converted) return 0;
    Impl::Voice voice;
    voice.converted = converted;
    const size_t size = converted->bytes.size();
    const size_t frameBytes = static_cast<size_t>(impl->frameBytes);
    // The offset is in the clip's seconds; the converted samples run 1 / pitch as long.
    const double frames = std::max(0.0, start.offset) / static_cast<double>(start.pitch) * impl->frequency;
    // At 3 s, pitch 2 and 44100 Hz this is 66150 frames, 264600 bytes at 4 per frame. Cutting to
    // whole frames before multiplying keeps the start on a frame boundary; an offset past the end
    // gives size.
    const size_t skip = std::min(size, static_cast<size_t>(frames) * frameBytes);
    const Uint8* from = converted->bytes.data() + skip;
    size_t length = size - skip;
    if (start.loop && skip > 0) {
        // A loop that starts part-way: the rest of the clip, then its beginning, looped as one.
        voice.own.reserve(size);
        // Ten frames started at frame 4 become 4 to 9, then 0 to 3. The chunk repeats as a whole,
        // so without the copy the part before the offset would never sound.
        voice.own.insert(voice.own.end(), converted->bytes.begin() + static_cast<std::ptrdiff_t>(skip), converted->bytes.end());
        voice.own.insert(voice.own.end(), converted->bytes.begin(), converted->bytes.begin() + static_cast<std::ptrdiff_t>(skip));
        voice.converted.reset();
        from = voice.own.data();
        length = size;
    }
    if (length == 0) return 0;
    // The chunk points at these bytes without copying them, so the voice must hold their owner
    // until Release.
    voice.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(from), static_cast<Uint32>(length));
    if (!voice.chunk) {
        Log::Error(std::string("Audio (SDL): cannot make a chunk of clip '") + clip.Name() + "': " + Mix_GetError());
        return 0;
    }
    voice.channel = impl->TakeChannel();
    // Set before playing, because a reused channel keeps the volume of its last voice.
    Mix_Volume(voice.channel, ToMixerVolume(start.gain));
    if (Mix_PlayChannel(voice.channel, voice.chunk, start.loop ? -1 : 0) < 0) {
        Log::Error(std::string("Audio (SDL): cannot play clip '") + clip.Name() + "': " + Mix_GetError());
        impl->Release(voice);
        return 0;
    }
    const int id = ++impl->next;
    // Moving the voice moves its vector's buffer along, so the chunk's pointer into own stays
    // valid.
    impl->voices.emplace(id, std::move(voice));
    return id;
}

// A voice that has played out keeps its channel and its place in the map until this call.
void SdlAudioBackEnd::Stop(int voice) {
    auto it = impl->voices.find(voice);
    if (it == impl->voices.end()) return;
    impl->Release(it->second);
    impl->voices.erase(it);
}

void SdlAudioBackEnd::SetPaused(int voice, bool paused) {
    auto it = impl->voices.find(voice);
    if (it == impl->voices.end()) return;
    if (paused) Mix_Pause(it->second.channel);
    else Mix_Resume(it->second.channel);
}

void SdlAudioBackEnd::SetGain(int voice, float gain) {
    auto it = impl->voices.find(voice);
    if (it != impl->voices.end()) Mix_Volume(it->second.channel, ToMixerVolume(gain));
}

size_t SdlAudioBackEnd::VoiceCount() const { return impl->voices.size(); }

// Counts over the whole mixer, paused channels included; a voice that has run out still counts in
// VoiceCount but not here.
int SdlAudioBackEnd::PlayingChannels() const { return Mix_Playing(-1); }

int SdlAudioBackEnd::ChannelVolume(int voice) const {
    auto it = impl->voices.find(voice);
    return it == impl->voices.end() ? -1 : Mix_Volume(it->second.channel, -1);
}

bool SoundDeviceInSight(const SoundPlaces& places) {
    if (places.pulseServer && *places.pulseServer) return true;
    std::error_code ec;
    if (places.runtimeDir && *places.runtimeDir)
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(places.runtimeDir) / socket, ec)) return true;
    if (!std::filesystem::is_directory(places.soundDevices, ec)) return false;
    // The directory can exist without a sound card, so only pcm nodes, such as pcmC0D0p, count.
    for (const auto& entry : std::filesystem::directory_iterator(places.soundDevices, ec))
        if (entry.path().filename().string().starts_with("pcm")) return true;
    return false;
}

bool SelectSdlAudio() {
    // A back end holding the device closes it before it is opened again.
    AudioBackEnd::Select(nullptr);
    // Without a sound device in sight the silent driver is picked before SDL tries the real ones,
    // whose libraries would print their failures on the terminal first.
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    // An empty SDL_AUDIODRIVER counts as unset; a driver already named there skips the search.
    if ((!chosen || !*chosen) &&
        !SoundDeviceInSight({std::getenv("PULSE_SERVER"), std::getenv("XDG_RUNTIME_DIR"), "/dev/snd"})) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::Info("Audio: no sound device in sight; SDL_AUDIODRIVER=dummy, nothing is heard");
    }
    std::string error;
    std::unique_ptr<SdlAudioBackEnd> backEnd = SdlAudioBackEnd::Open(error);
    if (!backEnd) {
        const char* asked = std::getenv("SDL_AUDIODRIVER");
        // There is no second try when the dummy driver was the one that failed.
        if (!asked || std::string(asked) != "dummy") {
            // No sound device: SDL's dummy driver keeps the mixer running without one.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::string dummyError;
            backEnd = SdlAudioBackEnd::Open(dummyError);
            if (backEnd) Log::Info("Audio: no sound device (" + error + "); SDL_AUDIODRIVER=dummy, nothing is heard");
            else error += "; with the dummy driver: " + dummyError;
        }
    }
    if (!backEnd) {
        Log::Warning("Audio: SDL audio could not be opened (" + error + "); sounds play silently on the game clock");
        return false;
    }
    AudioBackEnd::Select(std::move(backEnd));
    return true;
}

} // namespace Engine::Audio
