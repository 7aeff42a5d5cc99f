#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::Audio {

class AudioMixer;
class AudioMixerGroup;
class AudioSource;

/// The audio of one world: its mixers (each file loaded once, so every source and every caller of
/// SetFloat shares one) and its playing sources, which it brings up to date at the end of every
/// frame (a source whose clip ended stops, the rest give the back end their gain). Made the first
/// time it is asked for and kept as long as its world.
class AudioSystem {
public:
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system of a world (made on first use).
    static AudioSystem& Of(World& world);
    /// The system of the current world, or nullptr without one.
    static AudioSystem* Current();

    /// The mixer of a resources path ("Audio/Main.mixer"), loaded on first use. A mixer that cannot
    /// be loaded is reported once and gives nullptr from then on.
    AudioMixer* Mixer(std::string_view path);
    /// The group a reference names: "Audio/Main.mixer#Music", or the mixer path alone for its
    /// Master. nullptr, after an error line, for an unknown mixer or group.
    AudioMixerGroup* Group(std::string_view reference);

    /// Sources playing or paused now.
    size_t PlayingCount() const;
    /// Brings every listed source up to date (the end of every frame runs it).
    void Update();

private:
    friend class AudioSource;
    explicit AudioSystem(World& world) : world(world) {}
    void Add(AudioSource& source);

    World& world;
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers;
    std::vector<Ref<AudioSource>> playing;
};

} // namespace Engine::Audio
