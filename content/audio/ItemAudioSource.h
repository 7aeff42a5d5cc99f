#pragma once

#include "core/bus/SubscriberSender.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "content/audio/IItemAudioSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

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

} // namespace Qorv
