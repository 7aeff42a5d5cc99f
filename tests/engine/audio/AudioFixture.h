#pragma once

// An asset folder of its own for audio tests (WAV and mixer files written on the spot), a world
// stepped at 1/60 s, and a back end that records what it is told.

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackEnd.h"
#include "engine/audio/VoiceStart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace AudioTest {

/// Bytes of a PCM WAV file: frames of a quiet square wave, `bits` 8 or 16.
inline std::string WavBytes(int frequency, int channels, int bits, size_t frames) {
    const size_t bytesPerSample = static_cast<size_t>(bits / 8);
    const size_t dataSize = frames * static_cast<size_t>(channels) * bytesPerSample;
    std::string out;
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&out](uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    u32(static_cast<uint32_t>(36 + dataSize));
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(frequency));
    u32(static_cast<uint32_t>(static_cast<size_t>(frequency * channels) * bytesPerSample));
    u16(static_cast<uint16_t>(static_cast<size_t>(channels) * bytesPerSample));
    u16(static_cast<uint16_t>(bits));
    out += "data";
    u32(static_cast<uint32_t>(dataSize));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const bool high = (f / 20) % 2 == 0;
            if (bits == 8) out += static_cast<char>(high ? 0xA0 : 0x60);
            else u16(static_cast<uint16_t>(high ? 4000 : -4000));
        }
    return out;
}

/// Records every call; voices are numbered from 1.
class RecordingBackEnd final : public Engine::Audio::IAudioBackEnd {
public:
    struct Voice {
        std::string clip;
        Engine::Audio::VoiceStart start;
        float gain = 0.0f;
        bool paused = false;
        bool stopped = false;
    };
    std::string_view Name() const override { return "recording"; }
    int Start(const Engine::Audio::AudioClip& clip, const Engine::Audio::VoiceStart& start) override {
        voices.push_back({clip.Name(), start, start.gain, false, false});
        return static_cast<int>(voices.size());
    }
    void Stop(int voice) override { At(voice).stopped = true; }
    void SetPaused(int voice, bool paused) override { At(voice).paused = paused; }
    void SetGain(int voice, float gain) override { At(voice).gain = gain; }

    Voice& At(int voice) { return voices.at(static_cast<size_t>(voice - 1)); }
    /// Voices started and not stopped.
    size_t Live() const {
        size_t n = 0;
        for (const Voice& v : voices) n += v.stopped ? 0 : 1;
        return n;
    }
    std::vector<Voice> voices;
};

/// A temporary asset root (restored afterwards) and a world stepped by hand.
class AudioTestBase : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    AudioTestBase() : previousRoot(Engine::Assets::Root()) { Engine::Assets::SetRoot(folder.Path()); }
    ~AudioTestBase() override {
        Engine::Audio::AudioBackEnd::Select(nullptr);
        Engine::Assets::SetRoot(previousRoot);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }

    /// Writes a file under the asset root.
    void WriteAsset(const std::string& path, const std::string& bytes) {
        const std::filesystem::path full = folder.Path() / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
    }
    /// Writes a mono 16-bit WAV of the given length at 22050 Hz.
    void WriteClip(const std::string& path, double seconds) {
        WriteAsset(path, WavBytes(22050, 1, 16, static_cast<size_t>(std::lround(seconds * 22050.0))));
    }
    /// The shipped mixer, copied into the test's asset folder.
    void CopyShippedMixer() {
        const std::filesystem::path from = std::filesystem::path(Qorv::Testing::SourceDir()) / "assets/Audio/Main.mixer.json";
        std::filesystem::create_directories(folder.Path() / "Audio");
        std::filesystem::copy_file(from, folder.Path() / "Audio/Main.mixer.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::filesystem::path previousRoot;
    Engine::World world;
};

} // namespace AudioTest
