/*
 * Keeps a clip's playback position on the world's unscaled clock and lets a back-end voice follow
 * it. CatchUp folds the time passed since clockAt into position and ends or wraps the clip, so
 * Pause, Time and the pitch and loop setters run it first. Play lists the source with the world's
 * audio system, whose end-of-frame Sync restarts the voice or passes on a new gain until the
 * source has stopped. Clip and mixer group are looked up from their text fields on demand, and the
 * outcome, found or not, is remembered.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VoiceStart.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

namespace {

constexpr float kMaxPitch = 3.0f;

std::string Describe(const AudioSource& source) {
    const SceneObject* owner = source.Owner();
    return "AudioSource '" + (owner ? owner->Path() : std::string("?")) + "'";
}

} // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { StopVoice(); }

double AudioSource::Now() const {
    World* w = GetWorld();
    return w ? w->GetTime().unscaledTime : 0.0;
}

// clipFor keeps the path last tried, found or not, so a missing clip is loaded and warned about
// once and tried again only after clipPath changes.
AudioClip* AudioSource::Clip() {
    if (AudioClip* c = clip.Get()) return c;
    if (clipResolved && clipFor == clipPath) return nullptr;
    // The field names another path than the one resolved last: load it.
    clipResolved = true;
    clipFor = clipPath;
    ownedClip.reset();
    clip.Reset();
    if (clipPath.empty()) return nullptr;
    ownedClip = AudioClip::Load(clipPath);
    if (!ownedClip) {
        Log::Warning(Describe(*this) + ": no clip '" + clipPath + "'", this);
        return nullptr;
    }
    clip.Reset(ownedClip.get());
    return ownedClip.get();
}

void AudioSource::SetClip(AudioClip* value) {
    // The clip already in use plays on. nullptr always goes further, so it also clears a path that
    // has not been loaded yet.
    if (value && value == clip.Get()) return;
    Stop();
    if (ownedClip.get() != value) ownedClip.reset();
    clip.Reset(value);
    clipPath = value ? value->Path() : std::string();
    clipFor = clipPath;
    clipResolved = true;
}

double AudioSource::ClipLength() {
    AudioClip* c = Clip();
    return c ? c->Length() : 0.0;
}

float AudioSource::EffectivePitch() const { return std::clamp(pitch, 0.0f, kMaxPitch); }

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || IsDestroying()) {
        Log::Warning(Describe(*this) + ": cannot play while it is not active and enabled", this);
        return;
    }
    AudioClip* c = Clip();
    if (!c) {
        Log::Warning(Describe(*this) + ": Play without a clip", this);
        return;
    }
    StopVoice();
    state = State::Playing;
    position = 0.0;
    clockAt = Now();
    StartVoice();
    // A source leaves the list only in the audio system's Update, so after a Stop and Play within
    // one frame it is still listed and Add does nothing.
    AudioSystem::Of(*GetWorld()).Add(*this);
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0.0;
    StopVoice();
}

void AudioSource::Pause() {
    CatchUp();
    if (state != State::Playing) return;
    state = State::Paused;
    if (voice) AudioBackEnd::Current().SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (state != State::Paused) return;
    state = State::Playing;
    // Leaves the paused time out: held at 2 s at time 10 and resumed at time 15, the source is
    // still at 2 s.
    clockAt = Now();
    if (voice) AudioBackEnd::Current().SetPaused(voice, false);
}

bool AudioSource::IsPlaying() {
    CatchUp();
    return state == State::Playing;
}

bool AudioSource::IsPaused() {
    CatchUp();
    return state == State::Paused;
}

double AudioSource::Time() {
    CatchUp();
    return position;
}

void AudioSource::CatchUp() {
    if (state != State::Playing) return;
    const double now = Now();
    position += (now - clockAt) * static_cast<double>(EffectivePitch());
    clockAt = now;
    AudioClip* c = clip.Get();
    if (!c) {
        // The clip went away under the source.
        Stop();
        return;
    }
    const double length = c->Length();
    // TimeEpsilon lets a position that rounding left a hair short count as the end instead of
    // waiting for another frame.
    if (position < length - TimeEpsilon) return;
    if (!loop) {
        Stop();
        return;
    }
    // A 2 s clip at 4.5 s wraps to 0.5 s. The zero-length case avoids fmod by 0, which gives NaN.
    position = length > 0.0 ? std::fmod(position, length) : 0.0;
    // fmod leaves a position just under length as it is, so it is moved to the start here.
    if (position > length - TimeEpsilon) position = 0.0;
}

void AudioSource::SetVolume(float value) {
    // clamp would let NaN through, since its comparisons are false for it.
    if (std::isnan(value)) {
        Log::Warning(Describe(*this) + ": a volume that is not a number is refused", this);
        return;
    }
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
    if (std::isnan(value)) {
        Log::Warning(Describe(*this) + ": a pitch that is not a number is refused", this);
        return;
    }
    // The position so far ran at the old pitch.
    CatchUp();
    pitch = std::clamp(value, 0.0f, kMaxPitch);
    RestartVoiceIfChanged();
}

void AudioSource::SetLoop(bool value) {
    // A wrap or an end due so far follows the old setting.
    CatchUp();
    loop = value;
    RestartVoiceIfChanged();
}

AudioMixerGroup* AudioSource::OutputAudioMixerGroup() {
    if (AudioMixerGroup* g = group.Get()) {
        // A found group serves only as long as the field still holds the reference it was found
        // for; edited text falls through to a new lookup.
        if (groupFor == groupReference) return g;
    } else if (groupResolved && groupFor == groupReference) {
        return nullptr;
    }
    groupResolved = true;
    groupFor = groupReference;
    group.Reset();
    World* w = GetWorld();
    if (groupReference.empty() || !w) return nullptr;
    group.Reset(AudioSystem::Of(*w).Group(groupReference));
    if (!group) Log::Warning(Describe(*this) + ": plays without a mixer group", this);
    return group.Get();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* value) {
    group.Reset(value);
    groupReference = value ? value->Reference() : std::string();
    groupFor = groupReference;
    groupResolved = true;
}

float AudioSource::EffectiveGain() {
    if (mute) return 0.0f;
    double gain = std::clamp(static_cast<double>(volume), 0.0, 1.0);
    // Volume 0.5 with a chain gain of 0.5 gives 0.25; a chain gain of 4 would give 2 and is held
    // to 1.
    if (AudioMixerGroup* g = OutputAudioMixerGroup()) gain *= g->ChainGain();
    return static_cast<float>(std::clamp(gain, 0.0, 1.0));
}

const AnimationCurve& AudioSource::GetCustomCurve(AudioSourceCurveType type) const {
    switch (type) {
    case AudioSourceCurveType::SpatialBlend: return spatialBlendCurve;
    case AudioSourceCurveType::ReverbZoneMix: return reverbZoneMixCurve;
    case AudioSourceCurveType::Spread: return spreadCurve;
    case AudioSourceCurveType::CustomRolloff: break;
    }
    return customRolloffCurve;
}

void AudioSource::SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve) {
    switch (type) {
    case AudioSourceCurveType::SpatialBlend: spatialBlendCurve = std::move(curve); return;
    case AudioSourceCurveType::ReverbZoneMix: reverbZoneMixCurve = std::move(curve); return;
    case AudioSourceCurveType::Spread: spreadCurve = std::move(curve); return;
    case AudioSourceCurveType::CustomRolloff: customRolloffCurve = std::move(curve); return;
    }
}

void AudioSource::OnEnabled() {
    // Clip is tested first so that a source without one does not draw Play's warning.
    if (playOnAwake && Clip()) Play();
}

void AudioSource::OnDisabled() { Stop(); }

// Takes position and state as they stand, so callers set both first. The settings are recorded
// even when the back end returns 0; otherwise RestartVoiceIfChanged could see a difference and try
// again every frame.
void AudioSource::StartVoice() {
    AudioClip* c = clip.Get();
    if (!c) return;
    VoiceStart start;
    start.offset = position;
    start.pitch = EffectivePitch();
    start.loop = loop;
    start.gain = EffectiveGain();
    voice = AudioBackEnd::Current().Start(*c, start);
    voiceGeneration = AudioBackEnd::Generation();
    voicePitch = start.pitch;
    voiceLoop = start.loop;
    voiceGain = start.gain;
    if (voice && state == State::Paused) AudioBackEnd::Current().SetPaused(voice, true);
}

// A new back end may give out the same ids again, so an old id could stop another source's voice.
void AudioSource::StopVoice() {
    // A voice of a back end replaced since is gone with it.
    if (voice && voiceGeneration == AudioBackEnd::Generation()) AudioBackEnd::Current().Stop(voice);
    voice = 0;
}

bool AudioSource::RestartVoiceIfChanged() {
    if (state == State::Stopped) return false;
    if (voiceGeneration == AudioBackEnd::Generation() && voicePitch == EffectivePitch() && voiceLoop == loop)
        return false;
    // Pitch and loop are fixed when a voice starts: start it again where the clock is (at once,
    // so a loop set right after Play still starts the voice at the clip's beginning).
    StopVoice();
    StartVoice();
    return true;
}

bool AudioSource::Sync() {
    CatchUp();
    // False makes the audio system unlist the source; a paused one returns true and stays.
    if (state == State::Stopped) return false;
    if (RestartVoiceIfChanged()) return true;
    const float gain = EffectiveGain();
    if (voice && gain != voiceGain) {
        AudioBackEnd::Current().SetGain(voice, gain);
        voiceGain = gain;
    }
    return true;
}

} // namespace Engine::Audio
