/*
 * Turns WAV files or in-memory samples into clips that share immutable 16-bit sample data. Load
 * resolves the path, looks for samples another clip still holds, and runs Decode only when there
 * are none. Create skips files and the table and wraps the given samples directly. Both end in the
 * constructor, which derives the length from frame count and frequency.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

namespace Engine::Audio {

namespace {

// Samples of the files decoded while a clip of them lives, by full path.
std::map<std::string, std::weak_ptr<const AudioClipData>>& DecodedFiles() {
    // The pointers are weak, so the table never keeps samples in memory; once the last owner is
    // gone, lock() yields null and the file is decoded again.
    static std::map<std::string, std::weak_ptr<const AudioClipData>> files;
    return files;
}

// Decodes a WAV file into 16-bit samples; nullptr with the reason in error.
std::shared_ptr<const AudioClipData> Decode(const std::string& file, std::string& error) {
    // A data chunk shorter than its header says is a damaged file, not a shorter sound: refuse it
    // (the RIFF size itself is ignored, as some writers leave it wrong).
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL allocates the buffer here, so each return below hands it back through SDL_FreeWAV.
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    auto data = std::make_shared<AudioClipData>();
    data->frequency = spec.freq;
    data->channels = spec.channels;
    SDL_AudioCVT cvt;
    // Rate and channel count are the same on both sides, so only the sample format changes. Zero
    // means the data is already native 16-bit, a positive result means a conversion must run, and
    // a negative one is an error.
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    if (length == 0) {
        // A file without samples is a clip of length 0.
    } else if (built == 0) {
        data->samples.resize(length / sizeof(int16_t));
        std::memcpy(data->samples.data(), buffer, data->samples.size() * sizeof(int16_t));
    } else {
        // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
        // len_mult. For example, 1000 bytes of 8-bit audio end as 2000 bytes, and len_cvt then
        // gives the size actually used.
        std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            error = SDL_GetError();
            SDL_FreeWAV(buffer);
            return nullptr;
        }
        data->samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
        std::memcpy(data->samples.data(), work.data(), data->samples.size() * sizeof(int16_t));
    }
    SDL_FreeWAV(buffer);
    // Whole frames only.
    data->samples.resize(data->Frames() * static_cast<size_t>(data->channels));
    return data;
}

} // namespace

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioClipData> data, std::string path)
    : name(std::move(name)), path(std::move(path)), data(std::move(data)) {
    // The accessors dereference data unchecked, so a null argument becomes an empty block with
    // frequency 0, which also gives length 0 below instead of a division by zero.
    if (!this->data) this->data = std::make_shared<AudioClipData>();
    length = this->data->frequency > 0
                 ? static_cast<double>(this->data->Frames()) / static_cast<double>(this->data->frequency)
                 : 0.0;
}

std::unique_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    // The path is checked as given, before the suffix is added, because the suffix can change its
    // meaning: a final ".." would become the ordinary file name "...wav".
    if (!Assets::Resolve(resourcePath)) return nullptr;
    std::string assetPath(resourcePath);
    if (!resourcePath.ends_with(".wav")) assetPath += ".wav";
    std::optional<std::filesystem::path> full = Assets::Resolve(assetPath);
    std::error_code ec;
    if (!full || !std::filesystem::is_regular_file(*full, ec)) return nullptr;

    const std::string file = full->string();
    // operator[] inserts an empty entry for a file not seen before; a failed decode erases it
    // again, and a successful one overwrites it.
    std::shared_ptr<const AudioClipData> data = DecodedFiles()[file].lock();
    if (!data) {
        std::string error;
        data = Decode(file, error);
        if (!data) {
            DecodedFiles().erase(file);
            Log::Error("AudioClip: " + assetPath + " is not a readable PCM WAV file: " + error);
            return nullptr;
        }
        DecodedFiles()[file] = data;
    }
    std::string clipName = std::filesystem::path(assetPath).stem().string();
    std::string clipPath(resourcePath);
    // Both spellings of a path give the same Path(): "Sounds/UI/click.wav" is stored as
    // "Sounds/UI/click".
    if (clipPath.ends_with(".wav")) clipPath.resize(clipPath.size() - 4);
    return std::make_unique<AudioClip>(std::move(clipName), std::move(data), std::move(clipPath));
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> samples) {
    if (frequency < 1 || channels < 1) {
        Log::Error("AudioClip '" + name + "': frequency " + std::to_string(frequency) + " and channels " +
                   std::to_string(channels) + " must both be at least 1");
        return nullptr;
    }
    auto data = std::make_shared<AudioClipData>();
    data->frequency = frequency;
    data->channels = channels;
    data->samples = std::move(samples);
    // Drops a trailing partial frame, as Decode does, so the sample count is always a multiple of
    // the channel count.
    data->samples.resize(data->Frames() * static_cast<size_t>(channels));
    return std::make_unique<AudioClip>(std::move(name), std::move(data));
}

} // namespace Engine::Audio
