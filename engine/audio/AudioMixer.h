#pragma once

#include "engine/Object.h"
#include "engine/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

class AudioMixer;

/// One group of a mixer: a volume in decibels under a parent group (the mixer's Master has none).
/// Owned by its mixer; hold it with an Engine::Ref.
class AudioMixerGroup : public Object {
public:
    /// The group's name ("Music").
    std::string Name() const override { return name; }
    /// The mixer the group belongs to.
    AudioMixer& Mixer() const { return *mixer; }
    /// The group above, nullptr for the Master.
    AudioMixerGroup* Parent() const { return parent; }
    /// The group's own volume in decibels (0 leaves the sound as it is).
    float Volume() const { return volume; }
    /// Sets the group's own volume in decibels; a non-finite value is refused with a warning.
    void SetVolume(float decibels);
    /// Linear gain of the group and every group above it: the product of their 10^(dB/20), and 0
    /// when any of them is at or below SilenceDecibels. Not clamped; the source clamps its own gain.
    double ChainGain() const;
    /// The floor of a group's volume: at or below it the group is silent, not merely quiet.
    static constexpr float SilenceDecibels = -80.0f;
    /// The text a designer field names this group by: "<mixer path>#<group name>"
    /// ("Audio/Main.mixer#Music"); "#<name>" for a mixer made in memory.
    std::string Reference() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, float volume)
        : name(std::move(name)), mixer(&mixer), parent(parent), volume(volume) {}

    std::string name;
    // The owning mixer and a group of the same mixer: both outlive the group.
    AudioMixer* mixer;
    AudioMixerGroup* parent;
    float volume;
};

/// A mixer: groups in a tree under one Master, and float parameters exposed by name, each bound to
/// one group's volume. Designer data: a JSON asset "<path>.json" such as
///
///   {"groups":  [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": 0.0}],
///    "exposed": [{"name": "MusicSound", "group": "Music"}]}
///
/// The first group is the Master (no parent); every other group names a group listed before it.
/// A designer field refers to a group by "<mixer path>#<group>" ("Audio/Main.mixer#Music"), and to
/// the Master by the mixer path alone; `AudioSystem::Group` resolves such a reference.
class AudioMixer : public Object {
public:
    /// The mixer's name: its file's name without ".mixer.json" ("Main").
    std::string Name() const override { return name; }
    /// The resources path it was loaded from ("Audio/Main.mixer"), empty when made in memory.
    const std::string& Path() const { return path; }

    /// The root group.
    AudioMixerGroup& Master() const { return *groups.front(); }
    /// Every group, the Master first, then in file order.
    std::vector<AudioMixerGroup*> Groups() const;
    /// The group of that name, or nullptr.
    AudioMixerGroup* FindGroup(std::string_view groupName) const;

    /// Sets the exposed parameter to a level in decibels: the bound group's volume. False, with
    /// nothing changed, for a name that is not exposed or a non-finite level.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Reads the exposed parameter into out; false (out unchanged) for a name that is not exposed.
    bool GetFloat(std::string_view parameter, float& out) const;
    /// Names of the exposed parameters in file order.
    std::vector<std::string> ExposedParameters() const;

    /// The mixer a resources path names: "Audio/Main.mixer" names "Audio/Main.mixer.json". A
    /// missing file, malformed JSON or a file without a Master gives nullptr after an error line;
    /// a bad group or parameter is reported with the file and left out, the rest is built.
    static std::unique_ptr<AudioMixer> Load(std::string_view resourcePath);
    /// A mixer from the file's dictionary; file names the source in error lines. nullptr (after an
    /// error line) when there is no Master.
    static std::unique_ptr<AudioMixer> FromDict(const ValueDict& dict, std::string name, std::string path = {},
                                                std::string_view file = {});

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
    };
    AudioMixer() = default;
    const Exposed* FindExposed(std::string_view parameter) const;

    std::string name;
    std::string path;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<Exposed> exposed;
};

} // namespace Engine::Audio
