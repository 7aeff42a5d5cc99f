#pragma once

#include "engine/Object.h"
#include "engine/Value.h"
#include "engine/audio/AudioMixerGroup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

class AudioMixer;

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
