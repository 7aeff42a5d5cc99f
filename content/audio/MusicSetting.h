#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

/// One music placement: its name, the sound ids it draws its clip from and its own audio source
/// (placed in the scene). Fades run on the routine host (StaticType::Routines) with the setting as
/// their owner, so a new fade of the placement replaces the running one; without a routine host
/// the fade's end volume is set at once.
///
/// A fade steps once at once and then at the end of every frame: each step adds (frame time /
/// remaining time) in the fade's direction to the volume, so the volume reaches its end after about
/// 63 % of the fade time; when the time is up the volume is the target, and a source at 0 is stopped.
///
/// Designer fields: "placement", "sounds", "source".
class MusicSetting {
public:
    std::string placement;
    std::vector<int32_t> sounds;
    Engine::Ref<Engine::Audio::AudioSource> source;

    Engine::Audio::AudioSource* Source() const { return source.Get(); }
    const std::string& Placement() const { return placement; }

    /// Puts a clip drawn from sounds (through the sound service) on the source, starts it at volume
    /// 0 and fades it in over time seconds (at once to 1 for 0 or less). A source that is not
    /// active only takes the clip: it starts it when it is activated. An id without a clip logs
    /// "clip '<id>' was not found!" and changes nothing.
    void Play(float time);
    /// Sets the volume to 1 and fades it out over time seconds (for 0 or less: volume 0 and
    /// stopped at once).
    void Stop(float time);
    /// Stops the running fade of this placement.
    void StopFade();

    static Engine::Routine Fade(Engine::Ref<Engine::Audio::AudioSource> source, float target, float time);

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, placement);
        QORV_FIELD(v, sounds);
        QORV_FIELD(v, source);
    }

private:
    void StartFade(float target, float time);
};

} // namespace Qorv
