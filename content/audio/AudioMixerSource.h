#pragma once

#include "content/audio/SoundMixer.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

#include <string>

namespace Engine::Audio {
class AudioClip;
class AudioMixerGroup;
} // namespace Engine::Audio

namespace Qorv {

/// The template of one mixer kind: a designer-placed audio source whose volume, mixer group and 3D
/// settings the sound service copies onto its pooled sources. Designer fields: "name" (a label),
/// "mixer", "source" (a reference to the object that carries the source), "mixerGroup" (a group
/// reference, "Audio/Main.mixer#Interface").
class AudioMixerSource {
public:
    std::string name = "Source";
    SoundMixer mixer = SoundMixer::UI;
    Engine::Ref<Engine::Audio::AudioSource> source;
    std::string mixerGroup;

    SoundMixer Mixer() const { return mixer; }
    /// The template source, or nullptr when it is not set or gone.
    Engine::Audio::AudioSource* Source() const { return source.Get(); }
    /// The group mixerGroup names, or nullptr (none named, or an unknown one: reported by the
    /// audio system).
    Engine::Audio::AudioMixerGroup* MixerGroup() const;
    /// Sets the template source's output group to mixerGroup.
    void Init();
    /// Puts the clip on the template source and starts it.
    void Play(Engine::Audio::AudioClip* clip);

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, mixer);
        QORV_FIELD(v, source);
        QORV_FIELD(v, mixerGroup);
    }
};

} // namespace Qorv
