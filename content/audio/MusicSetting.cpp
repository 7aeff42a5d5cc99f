/*
 * Starts and stops one music placement on its own audio source, with a volume fade in either
 * direction. Play and Stop set the starting volume, then StartFade hands the Fade coroutine to the
 * routine host under this setting, or jumps to the target volume when there is no host. StopFade
 * ends a running fade by the same owner; the immediate branches call it first so that an old fade
 * cannot overwrite the volume they set.
 */
#include "content/audio/MusicSetting.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "core/contracts/ISounds.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace Qorv {

using Engine::Audio::AudioSource;

Engine::Routine MusicSetting::Fade(Engine::Ref<AudioSource> source, float target, float time) {
    AudioSource* faded = source.Get();
    if (!faded) co_return;
    const float direction = target > faded->Volume() ? 1.0f : (target < faded->Volume() ? -1.0f : 0.0f);
    double remaining = static_cast<double>(time);
    while (true) {
        // Fetched again after each wait, because the source can be destroyed between two frames.
        faded = source.Get();
        if (!faded) co_return;
        if (remaining > Engine::TimeEpsilon) {
            const double dt = Engine::Time::DeltaTime();
            // Dividing by the time left makes the steps grow: over 1 s at 0.25 s a frame they are
            // 0.25, 0.33, 0.5 and 1, so their sum passes 1 at the third step.
            faded->SetVolume(faded->Volume() + static_cast<float>(dt / remaining) * direction);
            remaining -= dt;
        }
        // Tested before the wait, so a fade whose time is used up reaches its target in the same
        // frame.
        if (!(remaining > Engine::TimeEpsilon)) break;
        co_await Engine::EndOfFrame{};
    }
    faded->SetVolume(target);
    if (faded->Volume() == 0.0f) faded->Stop();
}

void MusicSetting::StartFade(float target, float time) {
    auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines);
    if (routines) {
        routines->StartStaticRoutine(this, Fade(source, target, time));
        return;
    }
    AudioSource* faded = source.Get();
    if (!faded) return;
    Engine::Log::Warning("Music '" + placement + "': there is no routine host to fade on; the volume is set at once",
                         faded);
    faded->SetVolume(target);
    if (target == 0.0f) faded->Stop();
}

void MusicSetting::StopFade() {
    if (auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) routines->StopStaticRoutine(this);
}

void MusicSetting::Play(float time) {
    if (sounds.empty()) {
        Engine::Log::Error("Music '" + placement + "' lists no sounds");
        return;
    }
    const int32_t id = ExtensionMethods::RandomElement(sounds);
    auto* service = ExtensionsBase::Instance<ISounds>(StaticType::Sounds);
    Engine::Audio::AudioClip* clip = service ? service->GetClip(id) : nullptr;
    if (!clip) {
        Engine::Log::Error(ExtensionMethods::Format("clip '{0}' was not found!", id));
        return;
    }
    AudioSource* playing = source.Get();
    if (!playing) {
        Engine::Log::Error("Music '" + placement + "' has no audio source");
        return;
    }
    playing->SetClip(clip);
    // An inactive source (the music switch is off) starts its clip when it is activated again.
    if (playing->IsActiveAndEnabled()) playing->Play();
    // Must come before StartFade: Fade picks its direction by comparing the target with the volume
    // it finds, and from 0 towards 1 that is upwards.
    playing->SetVolume(0.0f);
    if (time > 0.0f) {
        StartFade(1.0f, time);
    } else {
        StopFade();
        playing->SetVolume(1.0f);
    }
}

void MusicSetting::Stop(float time) {
    AudioSource* playing = source.Get();
    if (!playing) return;
    playing->SetVolume(1.0f);
    if (time > 0.0f) {
        StartFade(0.0f, time);
    } else {
        StopFade();
        playing->SetVolume(0.0f);
        playing->Stop();
    }
}

} // namespace Qorv
