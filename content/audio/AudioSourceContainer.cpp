/*
 * Passes one volume to the listed sources, skipping references that give nullptr.
 */
#include "content/audio/AudioSourceContainer.h"

namespace Qorv {

void AudioSourceContainer::SetVolume(float volume) {
    for (const auto& entry : audioSources)
        if (Engine::Audio::AudioSource* source = entry.Get()) source->SetVolume(volume);
}

} // namespace Qorv
