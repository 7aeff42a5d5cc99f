#pragma once

#include "engine/Object.h"

#include <string>
#include <utility>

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

} // namespace Engine::Audio
