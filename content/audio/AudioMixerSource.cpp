/*
 * Resolves the group name to a mixer group on each call and applies group and clip to the template
 * source.
 */
#include "content/audio/AudioMixerSource.h"

#include "engine/World.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"

namespace Qorv {

Engine::Audio::AudioMixerGroup* AudioMixerSource::MixerGroup() const {
    if (mixerGroup.empty()) return nullptr;
    Engine::Audio::AudioSource* held = source.Get();
    // Without a source there is no owning world to ask, so the current one stands in.
    Engine::World* world = held ? held->GetWorld() : Engine::World::Current();
    return world ? Engine::Audio::AudioSystem::Of(*world).Group(mixerGroup) : nullptr;
}

void AudioMixerSource::Init() {
    // An empty mixerGroup passes nullptr as the output group.
    if (Engine::Audio::AudioSource* held = source.Get()) held->SetOutputAudioMixerGroup(MixerGroup());
}

void AudioMixerSource::Play(Engine::Audio::AudioClip* clip) {
    Engine::Audio::AudioSource* held = source.Get();
    if (!held) return;
    held->SetClip(clip);
    held->Play();
}

} // namespace Qorv
