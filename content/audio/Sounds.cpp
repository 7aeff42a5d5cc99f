/*
 * Plays sounds by id or clip on pooled audio sources, and serves sound request messages directly
 * on the mixer templates. Play finds the row, applies its repeat interval and gets the clip;
 * SetUpSource supplies a source with the template's settings, Start sets it going, and
 * DisableSource gives it back to the pool once it is silent. Two indices, built at first use, map
 * ids to rows and mixer kinds to templates by list position, so the designer lists must not be
 * reordered afterwards. Option messages and the player's sound switch adjust volumes.
 */
#include "content/audio/Sounds.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IOptions.h"
#include "data/DataLookups.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Qorv {

using Engine::Audio::AudioClip;
using Engine::Audio::AudioSource;
using Engine::Audio::AudioSourceCurveType;

std::string Sounds::Description() const { return "[Sounds] " + (Owner() ? Owner()->Name() : std::string()); }

void Sounds::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

std::vector<const IResource*> Sounds::GetResources() {
    std::vector<const IResource*> rows;
    rows.reserve(sounds.size());
    // The pointers lead into the sounds vector, so they hold only until it is resized or
    // reassigned.
    for (const SFXEffect& row : sounds) rows.push_back(&row);
    return rows;
}

DataBool* Sounds::SoundSwitch() const { return data.Get(); }

void Sounds::OnCreated() { RegisterInstance(); }

void Sounds::OnStarted() {
    ResourcesContainer::OnStarted();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Options, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::ProfileCommon, this);
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) AddSubscriber(ui);
    // Applies the values the options hold already; later changes arrive as OptionChanged messages.
    WriteStoredVolumes();
}

void Sounds::OnDestroyed() {
    // Taken off first, so the switch record no longer calls into a service that is going away.
    data.Unbind();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Options, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::ProfileCommon, this);
    UnregisterInstance();
}

void Sounds::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::OptionChanged: {
        const auto option = ExtensionMethods::Get<OptionType>(parameters, 0);
        const auto value = ExtensionMethods::Get<float>(parameters, 0);
        // Several settings may follow one option, so the loop does not stop at the first match.
        for (MixerSetting& setting : settings)
            if (setting.Parameter() == option && option != OptionType::None) setting.Set(value);
        break;
    }
    case Qorv::Message::SoundRequest:
        SoundRequest(ExtensionMethods::Get<int>(parameters, 0), ExtensionMethods::Get<bool>(parameters, 0));
        break;
    case Qorv::Message::ProfileLoaded: BindSoundSwitch(); break;
    default: break;
    }
}

void Sounds::IndexSounds() {
    soundsIndexed = true;
    for (size_t i = 0; i < sounds.size(); ++i) {
        // emplace leaves an existing entry alone and returns it, which gives the log line the
        // first row. With ids 5, 7, 5 the third row is reported and 5 stays at index 0.
        auto [it, added] = soundsByID.emplace(sounds[i].ID(), i);
        if (!added)
            Engine::Log::Error(ExtensionMethods::Format("{0}: two sounds have the id {1} ('{2}' and '{3}'); the first is used",
                                                        Description(), sounds[i].ID(), sounds[it->second].Path(),
                                                        sounds[i].Path()),
                               this);
    }
}

void Sounds::IndexSources() {
    sourcesIndexed = true;
    for (size_t i = 0; i < sources.size(); ++i) {
        AudioMixerSource& entry = sources[i];
        if (!entry.Source()) {
            Engine::Log::Error(ExtensionMethods::Format("{0}: the template '{1}' ({2}) has no audio source; it is left out",
                                                        Description(), entry.name, entry.Mixer()),
                               this);
            continue;
        }
        // The first template of a kind is the one indexed and initialised; a later one of the same
        // kind gets neither.
        if (sourcesByMixer.emplace(entry.Mixer(), i).second) entry.Init();
    }
}

SFXEffect* Sounds::FindSound(int id) {
    if (!soundsIndexed) IndexSounds();
    auto it = soundsByID.find(id);
    return it == soundsByID.end() ? nullptr : &sounds[it->second];
}

AudioMixerSource* Sounds::FindTemplate(SoundMixer kind) {
    if (!sourcesIndexed) IndexSources();
    auto it = sourcesByMixer.find(kind);
    if (it == sourcesByMixer.end()) return nullptr;
    AudioMixerSource& entry = sources[it->second];
    // Checked again although IndexSources left out entries without a source, because a source can
    // be destroyed after indexing.
    return entry.Source() ? &entry : nullptr;
}

AudioMixerSource* Sounds::TemplateFor(SoundMixer kind) {
    if (AudioMixerSource* entry = FindTemplate(kind)) return entry;
    if (debug) Engine::Log::Warning(ExtensionMethods::Format("Source with mixer '{0}' - not found", kind), this);
    // A kind without a template plays through the None template. A request for None itself is not
    // tried twice, since that lookup has just failed.
    if (kind != SoundMixer::None)
        if (AudioMixerSource* fallback = FindTemplate(SoundMixer::None)) return fallback;
    Engine::Log::Error("Source with mixer 'None' - not found!!!", this);
    return nullptr;
}

AudioSource* Sounds::GetSource(const std::string& name) {
    // Takes the oldest pooled source that is still alive. Each entry is removed as it is visited,
    // so the loop ends and the source returned is no longer in the pool.
    while (!dynamicSources.empty()) {
        AudioSource* pooled = dynamicSources.front().Get();
        dynamicSources.erase(dynamicSources.begin());
        // Pooled objects do not survive a scene load: skip what it took away.
        if (!pooled || pooled->IsDestroying()) continue;
        if (!pooled->Owner()->ActiveSelf()) pooled->Owner()->SetActive(true);
        pooled->SetVolume(1.0f);
        return pooled;
    }
    Engine::World* world = GetWorld();
    if (!world) return nullptr;
    Engine::SceneObject* object = world->CreateObject(name);
    if (!object) return nullptr;
    auto* created = object->AddComponent<AudioSource>();
    if (!created) return nullptr;
    // A new source must not start by itself before Start has given it a clip and a position.
    created->SetPlayOnAwake(false);
    created->SetVolume(1.0f);
    return created;
}

AudioSource* Sounds::SetUpSource(SoundMixer kind, const std::string& name) {
    // The template first: a sound dropped for want of one takes no source out of the pool.
    AudioMixerSource* entry = TemplateFor(kind);
    if (!entry) return nullptr;
    // Needs no null check: FindTemplate returns only entries whose source exists.
    AudioSource& from = *entry->Source();
    AudioSource* to = GetSource(name);
    if (!to) return nullptr;
    // A pooled source still carries the settings of its last use, so they are overwritten from the
    // template here. Another template property takes effect on pooled sounds only when it is
    // copied here too.
    to->SetVolume(from.Volume());
    to->SetOutputAudioMixerGroup(from.OutputAudioMixerGroup());
    to->SetDopplerLevel(from.DopplerLevel());
    to->SetSpread(from.Spread());
    to->SetMaxDistance(from.MaxDistance());
    to->SetRolloffMode(from.RolloffMode());
    for (AudioSourceCurveType curve : {AudioSourceCurveType::CustomRolloff, AudioSourceCurveType::Spread,
                                       AudioSourceCurveType::SpatialBlend, AudioSourceCurveType::ReverbZoneMix})
        to->SetCustomCurve(curve, from.GetCustomCurve(curve));
    return to;
}

AudioSource* Sounds::Start(AudioSource& source, AudioClip& clip, bool keep, glm::vec3 position) {
    // A source handed in that sits idle in the pool must not be handed out again while it plays.
    std::erase_if(dynamicSources, [&source](const Engine::Ref<AudioSource>& entry) { return entry.Get() == &source; });
    source.SetClip(&clip);
    Engine::SceneObject* object = source.Owner();
    object->SetPosition(position);
    if (!object->ActiveSelf()) object->SetActive(true);
    source.Play();
    // Comes after Play, since the watcher gives back a source it finds silent. With keep, the
    // source stays with the caller, as SoundContinuousState asks for, and no watcher returns it.
    if (!keep && IsActiveAndEnabled()) StartRoutine(DisableSource(Engine::Ref<AudioSource>(&source)));
    return &source;
}

void Sounds::ReturnToPool(AudioSource& source) {
    // A source handed in for several plays can have several watchers. Listed twice in the pool, it
    // would be given to two sounds at once.
    for (const auto& entry : dynamicSources)
        if (entry.Get() == &source) return;
    dynamicSources.emplace_back(&source);
}

Engine::Routine Sounds::DisableSource(Engine::Ref<AudioSource> source) {
    // Looks once a second, so a source can come back up to about a second after its sound ends.
    // The weak reference ends the watch when the source is destroyed.
    while (true) {
        AudioSource* watched = source.Get();
        if (!watched) co_return;
        if (!watched->IsPlaying()) {
            ReturnToPool(*watched);
            co_return;
        }
        co_await Engine::WaitSeconds{1.0};
    }
}

AudioSource* Sounds::Play(int id, const MessageParameters& parameters) {
    SFXEffect* row = FindSound(id);
    if (!row) {
        Engine::Log::Warning("Sound: " + std::to_string(id) + " - not found", this);
        return nullptr;
    }
    if (row->Time() > 0.0f) {
        const double now = Engine::Time::Now();
        auto last = times.find(id);
        // With a time of 0.5 and a play at 10.0, a call at 10.3 is dropped and leaves the stamp
        // alone, while one at 10.5 passes. The stamp is written before the clip is loaded, so a
        // play that fails further down still uses up the interval.
        if (last != times.end() && now - last->second < static_cast<double>(row->Time())) return nullptr;
        times[id] = now;
    }
    if (debug) Engine::Log::Error("Play Sound: " + row->Path(), this);
    AudioClip* clip = row->Clip();
    if (!clip) return nullptr;
    // A source handed in skips SetUpSource and keeps its own volume and mixer settings. A null
    // one, such as a continuous state passes before it has a source, is replaced by a pooled one.
    AudioSource* source = ExtensionMethods::Get<AudioSource*>(parameters, 0);
    if (!source) source = SetUpSource(row->Mixer(), clip->Name());
    if (!source) return nullptr;
    return Start(*source, *clip, ExtensionMethods::Get<bool>(parameters, 0),
                 ExtensionMethods::Get<glm::vec3>(parameters, 0));
}

AudioSource* Sounds::Play(AudioClip* clip, const MessageParameters& parameters) {
    if (!clip) return nullptr;
    // A bare clip has no row, so the caller names the mixer kind and no repeat interval applies.
    AudioSource* source = SetUpSource(ExtensionMethods::Get<SoundMixer>(parameters, 0), clip->Name());
    if (!source) return nullptr;
    return Start(*source, *clip, false, ExtensionMethods::Get<glm::vec3>(parameters, 0));
}

AudioClip* Sounds::GetClip(int id) {
    SFXEffect* row = FindSound(id);
    return row ? row->Clip() : nullptr;
}

void Sounds::SoundRequest(int id, bool stop) {
    // An id of -1 is dropped silently, while other ids without a row log an error.
    if (id == -1) return;
    SFXEffect* row = FindSound(id);
    if (!row) {
        Engine::Log::Error("Sound: " + std::to_string(id) + " - not found", this);
        return;
    }
    if (debug) Engine::Log::Error("Play Sound: " + row->Path(), this);
    // Plays on the template itself, without the fallback to None that pooled sounds have. Requests
    // of one mixer kind therefore share a source, and a stop ends whatever it is playing, even if
    // that was started under another id.
    AudioMixerSource* entry = FindTemplate(row->Mixer());
    if (!entry) {
        Engine::Log::Error(ExtensionMethods::Format("Source with mixer '{0}' - not found", row->Mixer()), this);
        return;
    }
    AudioSource& source = *entry->Source();
    if (stop) {
        source.Stop();
        return;
    }
    AudioClip* clip = row->Clip();
    if (!clip) return;
    source.SetLoop(false);
    entry->Play(clip);
}

void Sounds::BindSoundSwitch() {
    // A scene without the player's switch mutes through its mixer settings only.
    if (dataBoolId.empty()) return;
    auto* record = ExtensionsBase::GetData<DataBool>(ReferenceType::Bools, dataBoolId);
    if (!record) return;
    Engine::Ref<Sounds> self(this);
    // Bind drops the earlier handler first, so a second ProfileLoaded does not leave two. The
    // handler holds the service weakly and does nothing once it is gone.
    data.Bind(record, [self] {
        if (Sounds* sounds = self.Get()) sounds->ApplySoundSwitch();
    });
    // Brings the templates in line with the current value; the handler takes care of changes.
    ApplySoundSwitch();
}

void Sounds::ApplySoundSwitch() {
    DataBool* record = data.Get();
    if (!record) return;
    if (!sourcesIndexed) IndexSources();
    const float volume = record->Value() ? 1.0f : 0.0f;
    // Only the templates are written. SetUpSource copies their volume, so a pooled sound set up
    // while the switch is off starts at 0, and a change reaches pooled sounds at their next
    // set-up.
    for (const auto& [kind, index] : sourcesByMixer)
        if (AudioSource* held = sources[index].Source()) held->SetVolume(volume);
}

void Sounds::WriteStoredVolumes() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::Options)) return;
    auto* options = ExtensionsBase::Instance<IOptions>(Qorv::StaticType::Options);
    if (!options) return;
    // Settings tied to no option are passed over, as in Reaction, and keep the level they have.
    for (MixerSetting& setting : settings)
        if (setting.Parameter() != OptionType::None) setting.Set(options->GetValue(setting.Parameter()));
}

} // namespace Qorv
