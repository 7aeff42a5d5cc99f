#pragma once

#include "content/audio/IItemAudioSource.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

#include <vector>

namespace Qorv {

/// A group of audio sources of one kind whose volume is set together. Designer fields: "type",
/// "audioSources".
class AudioSourceContainer : public SceneBehaviourBase {
public:
    AudioSourceType type = AudioSourceType::None;
    std::vector<Engine::Ref<Engine::Audio::AudioSource>> audioSources;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, audioSources);
    }

    AudioSourceType Type() const { return type; }
    const std::vector<Engine::Ref<Engine::Audio::AudioSource>>& AudioSources() const { return audioSources; }
    /// Sets every listed source that still exists to the volume.
    void SetVolume(float volume);
};

} // namespace Qorv
