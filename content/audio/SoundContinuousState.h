#pragma once

#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

class SoundSettingsContinuous;

/// One sound of a value range of a continuous sound: on while the value is above the range's
/// minimum and at most its maximum, fading in when it comes on and out when it goes off.
///
/// The state keeps one audio source of its own for its life: the first play takes one from the sound
/// service's pool and keeps it (the pool never hands it to another sound, looping or not), and every
/// later play reuses it. A play that gets no source from the sound service (an unknown id, its
/// repeat interval) leaves the state on with nothing to fade.
///
/// Designer fields: "name", "value" (only min and max are used), "clips" (sound ids), "fadeIn",
/// "fadeOut", "source", "minimumTime", "pitchConstraints", "volume", "pitch" (the last four are
/// carried, not used).
class SoundContinuousState {
public:
    std::string name;
    Clamper value;
    std::vector<int32_t> clips;
    float fadeIn = 0.5f;
    float fadeOut = 0.5f;
    Engine::Ref<Engine::Audio::AudioSource> source;
    float minimumTime = 0.0f;
    Clamper pitchConstraints{-3.0f, 0.0f, 3.0f};
    float volume = 0.0f;
    float pitch = 0.0f;

    bool Played() const { return played; }
    const Clamper& Value() const { return value; }

    /// Switches the state on or off (nothing when it already is): on plays one of its ids at the
    /// parent's position through the sound service, attaches the source under the parent and fades
    /// it in over fadeIn; off fades the source out over fadeOut and stops it.
    void Play(bool on, SoundSettingsContinuous& parent, bool loop);
    static void SetPitch(Engine::Audio::AudioSource* source, float pitch) {
        if (source) source->SetPitch(pitch);
    }
    static void SetVolume(Engine::Audio::AudioSource* source, float volume) {
        if (source) source->SetVolume(volume);
    }

    /// One fade, a step a frame: in, from 0 up to 1 linearly over time; out, from the volume it had
    /// down to 0 linearly over time (never up), then stopped. A time of 0 or less ends at once.
    static Engine::Routine Fade(Engine::Ref<Engine::Audio::AudioSource> source, bool in, float time);

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, value);
        QORV_FIELD(v, clips);
        QORV_FIELD(v, fadeIn);
        QORV_FIELD(v, fadeOut);
        QORV_FIELD(v, source);
        QORV_FIELD(v, minimumTime);
        QORV_FIELD(v, pitchConstraints);
        QORV_FIELD(v, volume);
        QORV_FIELD(v, pitch);
    }

private:
    bool played = false;
    Engine::RoutineHandle fadeRoutine;
};

} // namespace Qorv
