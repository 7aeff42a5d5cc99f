#include "content/audio/MixerSetting.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace Qorv {

float MixerSetting::Decibels(float value) const {
    constexpr float silence = Engine::Audio::AudioMixerGroup::SilenceDecibels;
    // A fixed floor of -40 dB at 0 left the lowest setting louder than 1 % (-46 dB): the curve
    // runs on to the mixer's silence instead, so it falls steadily and 0 is heard as nothing.
    if (!(value > 0.0f)) return silence;
    return std::max(10.0f * std::log(std::min(value, 1.0f)), silence);
}

void MixerSetting::Set(float value) {
    if (mixers.empty()) return;
    if (std::isnan(value)) {
        Engine::Log::Warning("MixerSetting '" + name + "': a volume that is not a number is refused");
        return;
    }
    Engine::World* world = Engine::World::Current();
    if (!world) return;
    const float level = Decibels(value);
    const std::string exposed = ToString(parameter);
    Engine::Audio::AudioSystem& audio = Engine::Audio::AudioSystem::Of(*world);
    for (const std::string& reference : mixers) {
        Engine::Audio::AudioMixerGroup* group = audio.Group(reference);
        if (!group) continue;
        Engine::Audio::AudioMixer& mixer = group->Mixer();
        if (!mixer.SetFloat(exposed, level))
            Engine::Log::Error("MixerSetting '" + name + "': the mixer of '" + reference +
                               "' exposes no parameter '" + exposed + "'");
    }
}

} // namespace Qorv
