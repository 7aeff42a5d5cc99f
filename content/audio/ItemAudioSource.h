#pragma once

#include "core/bus/SubscriberSender.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

/// What an audio source of a scene object is for.
QORV_ENUM(AudioSourceType, int32_t, None = -1, Interface = 0, Music = 1, Speech = 2, Sound3D = 3)

/// An audio source announced by kind.
class IItemAudioSource {
public:
    virtual ~IItemAudioSource() = default;
    virtual AudioSourceType Type() const = 0;
    /// The audio source, or nullptr.
    virtual Engine::Audio::AudioSource* Audio() const = 0;
};

/// Announces its audio source when it starts: Message::SetAudioSource [the source, its
/// AudioSourceType, itself] to the subscribers it has by then. Designer fields: "type",
/// "audioSource".
class ItemAudioSource : public SceneBehaviourBase, public IItemAudioSource, public SubscriberSender {
public:
    AudioSourceType type = AudioSourceType::None;
    Engine::Ref<Engine::Audio::AudioSource> audioSource;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, audioSource);
    }

    AudioSourceType Type() const override { return type; }
    Engine::Audio::AudioSource* Audio() const override { return audioSource.Get(); }

    /// "[ItemAudioSource] " + the object's name.
    std::string Description() const override;
    /// Does nothing.
    void SetDescription(const std::string&) override {}

protected:
    void OnStarted() override;
};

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
