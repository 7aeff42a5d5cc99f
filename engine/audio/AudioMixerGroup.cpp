/*
 * Guards a group's volume and combines it with its ancestors' volumes into one linear gain,
 * recomputed on every call.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace Engine::Audio {

void AudioMixerGroup::SetVolume(float decibels) {
    if (!std::isfinite(decibels)) {
        Log::Warning("AudioMixerGroup '" + Reference() + "': a non-finite volume is refused", this);
        return;
    }
    volume = decibels;
}

double AudioMixerGroup::ChainGain() const {
    double gain = 1.0;
    // Levels in decibels add, so gains multiply: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01.
    // One silent ancestor ends the walk with exactly 0.
    for (const AudioMixerGroup* g = this; g; g = g->parent) {
        if (g->volume <= SilenceDecibels) return 0.0;
        gain *= std::pow(10.0, static_cast<double>(g->volume) / 20.0);
    }
    return gain;
}

std::string AudioMixerGroup::Reference() const {
    const AudioMixer& owner = *mixer;
    return owner.Path() + "#" + name;
}

} // namespace Engine::Audio
