#pragma once

#include "content/ResourcesContainer.h"
#include "content/audio/AudioMixerSource.h"
#include "content/audio/MixerSetting.h"
#include "content/audio/RecordBinding.h"
#include "content/audio/SFXEffect.h"
#include "content/audio/SoundMixer.h"
#include "core/contracts/ISounds.h"
#include "core/registry/StaticService.h"
#include "core/registry/StaticType.h"
#include "data/player/DataBool.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Engine::Audio {
class AudioClip;
class AudioSource;
} // namespace Engine::Audio

namespace Qorv {

/// The sound service (StaticType::Sounds): plays the designer's sounds by id.
///
/// Every row (SFXEffect) names a clip and a mixer kind. The service holds one template audio source
/// per kind ("sources"); a sound plays on a pooled one-shot source onto which the template's
/// volume, mixer group and 3D settings are copied, and the source goes back to the pool once it
/// has stopped playing (checked at once and then once a second). The pool is made of plain root
/// objects that a scene load takes away; such entries are skipped. A row whose kind has no
/// template plays through the template of kind None.
///
/// It subscribes, when it starts, to the UI service, the options service and the profile service:
/// Message::OptionChanged writes the option into the mixer through every
/// MixerSetting of that option; Message::SoundRequest (an id and stop) plays (or stops) the
/// sound on its kind's template source itself; Message::ProfileLoaded binds the player's sound
/// switch ("bools.settings.sound"; an empty id binds none): while it is off the template volumes are
/// 0, so sounds started then are silent. When it starts it also writes the options service's stored volumes into the
/// mixer (without an options service the mixer keeps its designer levels).
///
/// It is not a StaticBehaviour: it registers itself when created, marks its object to survive scene
/// loads, and unregisters when destroyed while the entry is still its own (a later sound service
/// may hold the key by now). With "debug" on every play logs "Play Sound: <row>" (at
/// error level, as a designer trace).
///
/// Designer fields: those of ResourcesContainer, then "debug", "sources" (AudioMixerSource),
/// "sounds" (SFXEffect), "settings" (MixerSetting), "dataBoolId".
class Sounds : public ResourcesContainer, public ISounds, public StaticService {
public:
    bool debug = true;
    std::vector<AudioMixerSource> sources;
    std::vector<SFXEffect> sounds;
    std::vector<MixerSetting> settings;
    std::string dataBoolId = "bools.settings.sound";

    void DeclareFields(Engine::FieldVisitor& v) {
        ResourcesContainer::DeclareFields(v);
        QORV_FIELD(v, debug);
        QORV_FIELD(v, sources);
        QORV_FIELD(v, sounds);
        QORV_FIELD(v, settings);
        QORV_FIELD(v, dataBoolId);
    }

    // IStatic, ISender, ISubscriber.
    /// "[Sounds] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    bool IsEmpty() const override { return false; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    // ISounds.
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    /// See ISounds. An unknown id logs the warning "Sound: <id> - not found".
    Engine::Audio::AudioSource* Play(int id, const MessageParameters& parameters) override;
    Engine::Audio::AudioClip* GetClip(int id) override;

    /// Plays a clip on a pooled source set up from the template of the SoundMixer among the
    /// parameters (None when there is none), at the glm::vec3 among them; the source always goes
    /// back to the pool. nullptr when nothing played.
    Engine::Audio::AudioSource* Play(Engine::Audio::AudioClip* clip, const MessageParameters& parameters);

    std::vector<const IResource*> GetResources() override;

    /// The idle sources in the pool (destroyed ones included until the pool is next used).
    size_t PoolCount() const { return dynamicSources.size(); }
    /// The bound sound switch, or nullptr before the profile has loaded or without the record.
    DataBool* SoundSwitch() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    SFXEffect* FindSound(int id);
    // The template of exactly that kind, or nullptr.
    AudioMixerSource* FindTemplate(SoundMixer kind);
    // The template of the kind, else of kind None (with the lines), else nullptr.
    AudioMixerSource* TemplateFor(SoundMixer kind);
    // A pooled source set up from the kind's template, or nullptr when there is no template.
    Engine::Audio::AudioSource* SetUpSource(SoundMixer kind, const std::string& name);
    Engine::Audio::AudioSource* GetSource(const std::string& name);
    Engine::Audio::AudioSource* Start(Engine::Audio::AudioSource& source, Engine::Audio::AudioClip& clip,
                                      bool keep, glm::vec3 position);
    void ReturnToPool(Engine::Audio::AudioSource& source);
    Engine::Routine DisableSource(Engine::Ref<Engine::Audio::AudioSource> source);
    void SoundRequest(int id, bool stop);
    void BindSoundSwitch();
    void ApplySoundSwitch();
    void WriteStoredVolumes();
    void IndexSounds();
    void IndexSources();

    // Idle pooled sources, oldest first.
    std::vector<Engine::Ref<Engine::Audio::AudioSource>> dynamicSources;
    RecordBinding<DataBool> data;
    // Id -> index into sounds; kind -> index into sources. Built once, at first use.
    bool soundsIndexed = false;
    std::map<int, size_t> soundsByID;
    bool sourcesIndexed = false;
    std::map<SoundMixer, size_t> sourcesByMixer;
    // Id -> game time of its last play, for rows with a repeat interval.
    std::map<int, double> times;
};

} // namespace Qorv
