#pragma once

#include "engine/Behaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/audio/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Audio {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

/// How loudness falls off with distance (designer data: the source carries it for copying; the
/// engine has no listener yet, so nothing is attenuated by distance).
QORV_ENUM(AudioRolloffMode, int, Logarithmic = 0, Linear = 1, Custom = 2)

/// The curves an audio source carries, by kind.
QORV_ENUM(AudioSourceCurveType, int, CustomRolloff = 0, SpatialBlend = 1, ReverbZoneMix = 2, Spread = 3)

/// Plays one clip at a time on its object.
///
/// Playback runs on the world's unscaled frame time: a source started at unscaled time t with
/// pitch p is at position (now - t) × p; a source that does not loop stops once the clip's length
/// has passed (length / pitch seconds), one that loops wraps round. This clock decides IsPlaying and
/// Time whatever the back end, which only sounds it (see IAudioBackEnd). Its gain is volume × the
/// gain of its output group and every group above it (10^(dB/20) each), 0 when muted, held to 0..1,
/// and is given to the back end at the end of every frame.
///
/// Designer fields: "clip" (a resources path, "Sounds/UI/click"), "outputAudioMixerGroup" (a group
/// reference, "Audio/Main.mixer#Music"), "mute", "playOnAwake", "loop", "volume" (0..1), "pitch"
/// (0..3), "spatialBlend", "dopplerLevel", "spread", "rolloffMode", "minDistance", "maxDistance",
/// and the curves "customRolloffCurve", "spreadCurve", "spatialBlendCurve", "reverbZoneMixCurve".
/// The 3D settings are data only: the engine has no listener, every source sounds as 2D.
///
/// With play on awake a source starts its clip each time it becomes active and enabled; it stops
/// when it is disabled, its object deactivated or destroyed.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    /// The clip played: the one set by code, else the one the "clip" field names (loaded on first
    /// use; a path without a clip is reported once). nullptr when none.
    AudioClip* Clip();
    /// Sets the clip (nullptr: none). A different clip stops the source. The "clip" field becomes
    /// the clip's path. Hold nothing: the source keeps a weak handle, and a clip that goes away
    /// stops the source.
    void SetClip(AudioClip* clip);

    /// Starts the clip from its beginning (again, if it was playing or paused). Without a clip, or
    /// on a source that is not active and enabled, logs a warning and does nothing.
    void Play();
    /// Stops and rewinds.
    void Stop();
    /// Holds playback where it is (IsPlaying is false while paused).
    void Pause();
    /// Resumes a paused source where it was; does nothing otherwise.
    void UnPause();
    /// True while the clip plays (not paused, not ended).
    bool IsPlaying();
    /// True while paused.
    bool IsPaused();
    /// Position in the clip in seconds (0 when stopped).
    double Time();

    /// Volume 0..1 (values outside are held to the range).
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// Playback speed 0..3 (1 normal; values outside are held to the range, 0 holds playback still).
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    /// Start again at the end of the clip.
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// Start the clip whenever the source becomes active and enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// Silent (the gain is 0) while playback goes on.
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

    /// The mixer group the source plays into, or nullptr (straight out). Resolved from the
    /// "outputAudioMixerGroup" reference in the world's audio system (an unknown one is reported once).
    AudioMixerGroup* OutputAudioMixerGroup();
    /// Sets the group (nullptr: none); the field becomes the group's reference.
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);
    /// The field's text: the group's reference.
    const std::string& OutputAudioMixerGroupReference() const { return groupReference; }

    /// volume × the group chain's gain, 0 when muted, held to 0..1.
    float EffectiveGain();

    // 3D settings: kept as data and copied between sources; nothing is attenuated by them yet.
    /// 0 sounds as 2D, 1 fully placed in space.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = value; }
    /// How strongly movement shifts the pitch.
    float DopplerLevel() const { return dopplerLevel; }
    void SetDopplerLevel(float value) { dopplerLevel = value; }
    /// Angle in degrees over which the sound spreads.
    float Spread() const { return spread; }
    void SetSpread(float value) { spread = value; }
    /// Distance within which the sound is at full loudness.
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    /// Distance beyond which it falls off no further.
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    /// The fall-off with distance.
    AudioRolloffMode RolloffMode() const { return rolloffMode; }
    void SetRolloffMode(AudioRolloffMode value) { rolloffMode = value; }
    /// One of the four curves.
    const AnimationCurve& GetCustomCurve(AudioSourceCurveType type) const;
    /// Replaces one of the four curves.
    void SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve);

    /// The designer fields (see the class).
    void DeclareFields(FieldVisitor& v) {
        v.Field("clip", clipPath);
        v.Field("outputAudioMixerGroup", groupReference);
        QORV_FIELD(v, mute);
        QORV_FIELD(v, playOnAwake);
        QORV_FIELD(v, loop);
        QORV_FIELD(v, volume);
        QORV_FIELD(v, pitch);
        QORV_FIELD(v, spatialBlend);
        QORV_FIELD(v, dopplerLevel);
        QORV_FIELD(v, spread);
        QORV_FIELD(v, rolloffMode);
        QORV_FIELD(v, minDistance);
        QORV_FIELD(v, maxDistance);
        QORV_FIELD(v, customRolloffCurve);
        QORV_FIELD(v, spreadCurve);
        QORV_FIELD(v, spatialBlendCurve);
        QORV_FIELD(v, reverbZoneMixCurve);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    // Brings the position up to the world's unscaled time; ends or wraps the clip.
    void CatchUp();
    // The clip's length, 0 without a clip.
    double ClipLength();
    float EffectivePitch() const;
    // Starts a voice on the back end at the present position.
    void StartVoice();
    void StopVoice();
    // Starts the voice again when the back end, the pitch or the loop changed since it started.
    bool RestartVoiceIfChanged();
    // The end of a frame: ends, restarts or re-gains the voice; false once the source stopped.
    bool Sync();
    double Now() const;

    // Designer fields.
    std::string clipPath;
    std::string groupReference;
    bool mute = false;
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AnimationCurve customRolloffCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    AnimationCurve spreadCurve{{0.0f, 0.0f, 0.0f, 0.0f}};
    AnimationCurve spatialBlendCurve{{0.0f, 0.0f, 0.0f, 0.0f}};
    AnimationCurve reverbZoneMixCurve{{0.0f, 1.0f, 0.0f, 0.0f}};

    // The clip in use and the path it was taken for (a clip loaded from the field is owned here).
    Ref<AudioClip> clip;
    std::unique_ptr<AudioClip> ownedClip;
    std::string clipFor;
    bool clipResolved = false;
    // The group in use and the reference it was resolved from.
    Ref<AudioMixerGroup> group;
    std::string groupFor;
    bool groupResolved = false;

    // Playback on the game clock.
    State state = State::Stopped;
    double position = 0.0;
    double clockAt = 0.0;
    // Listed in the world's audio system while playing or paused.
    bool listed = false;

    // The back end's voice and what it was started with.
    int voice = 0;
    uint64_t voiceGeneration = 0;
    float voicePitch = 1.0f;
    bool voiceLoop = false;
    float voiceGain = -1.0f;
};

} // namespace Engine::Audio
