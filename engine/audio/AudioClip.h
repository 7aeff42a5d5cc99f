#pragma once

#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

/// Decoded sample data of a clip: signed 16-bit samples in native byte order, interleaved by
/// channel. Shared, never changed once made: clips of one file share it.
struct AudioClipData {
    /// Sample frames per second.
    int frequency = 0;
    /// Channels per frame (1 mono, 2 stereo, ...).
    int channels = 0;
    /// frames × channels samples.
    std::vector<int16_t> samples;

    /// Number of sample frames.
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

/// A sound: its name, its length and its samples. Loaded from PCM WAV files under the asset root
/// (decoding needs no sound device), or made from samples in memory.
class AudioClip : public Object {
public:
    AudioClip(std::string name, std::shared_ptr<const AudioClipData> data, std::string path = {});

    /// The file's name without folder and extension ("click"), or the name it was made with.
    std::string Name() const override { return name; }
    /// The resources path it was loaded from ("Sounds/UI/click"), empty for a clip made in memory.
    const std::string& Path() const { return path; }
    /// Length in seconds at pitch 1: frames / frequency.
    double Length() const { return length; }
    /// Sample frames per second.
    int Frequency() const { return data->frequency; }
    /// Channels per frame.
    int Channels() const { return data->channels; }
    /// Number of sample frames.
    size_t Samples() const { return data->Frames(); }
    /// The decoded samples (shared by every clip of the same file).
    const std::shared_ptr<const AudioClipData>& Data() const { return data; }

    /// The clip a resources path names: "Sounds/UI/click" names "Sounds/UI/click.wav" (a path
    /// ending in ".wav" names itself). No such file gives nullptr without a line; a path that would
    /// leave the asset root, and a file that is not a complete PCM WAV file, give nullptr after an
    /// error line naming the file. Clips of one file loaded while another still lives share its
    /// samples instead of decoding it again.
    static std::unique_ptr<AudioClip> Load(std::string_view resourcePath);

    /// A clip made from interleaved 16-bit samples (tests, generated sounds). A frequency or a
    /// channel count below 1 gives nullptr after an error line.
    static std::unique_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> samples);

private:
    std::string name;
    std::string path;
    std::shared_ptr<const AudioClipData> data;
    double length = 0.0;
};

} // namespace Engine::Audio
