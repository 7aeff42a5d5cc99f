/*
 * Switches one sound of a value range on and off and fades its source. Play ignores a repeated
 * state; on a change it stops the fade in progress before it starts the opposite one, so that two
 * fades do not write the same volume. The source that a successful play returns is kept and handed
 * to the sound service again at the next one.
 */
#include "content/audio/SoundContinuousState.h"

#include "core/bus/MessageParameters.h"
#include "core/contracts/ISounds.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/Time.h"
#include "content/audio/SoundSettingsContinuous.h"
#include "content/audio/Sounds.h"

#include <algorithm>

namespace Qorv {

using Engine::Audio::AudioSource;

Engine::Routine SoundContinuousState::Fade(Engine::Ref<AudioSource> source, bool in, float time) {
    AudioSource* faded = source.Get();
    if (!faded) co_return;
    // A fade-out that interrupts a fade-in at 0.4 goes down from 0.4, without a jump.
    const float start = in ? 0.0f : faded->Volume();
    double remaining = std::max(0.0, static_cast<double>(time));
    while (remaining > Engine::TimeEpsilon) {
        faded = source.Get();
        if (!faded) co_return;
        // With a time of 0.5 and 0.2 left the share is 0.4: a fade-in stands at 0.6, a fade-out at
        // 0.4 of its start volume. The loop condition keeps the divisor above zero.
        const float share = static_cast<float>(remaining / static_cast<double>(time));
        faded->SetVolume(in ? 1.0f - share : start * share);
        remaining = std::max(0.0, remaining - Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
    faded = source.Get();
    if (!faded) co_return;
    if (in) {
        faded->SetVolume(1.0f);
    } else {
        faded->SetVolume(0.0f);
        faded->Stop();
    }
}

void SoundContinuousState::Play(bool on, SoundSettingsContinuous& parent, bool loop) {
    if (on == played) return;
    played = on;
    if (on) {
        auto* sounds = ExtensionsBase::Instance<ISounds>(StaticType::Sounds);
        AudioSource* playing = nullptr;
        if (sounds && !clips.empty()) {
            // Its own source, kept: the pool must not hand it to another sound while it plays.
            playing = sounds->Play(ExtensionMethods::RandomElement(clips),
                                   {parent.Owner()->Position(), source.Get(), true});
        }
        fadeRoutine.Stop();
        if (!playing) return;
        source.Reset(playing);
        playing->SetLoop(loop);
        playing->Owner()->SetParent(parent.Owner());
        // A local position of zero, set after the parent, puts the source on the owner and lets it
        // move along.
        playing->Owner()->SetLocalPosition(glm::vec3(0.0f));
    } else {
        fadeRoutine.Stop();
        if (!source) return;
    }
    if (parent.IsActiveAndEnabled()) fadeRoutine = parent.StartRoutine(Fade(source, on, on ? fadeIn : fadeOut));
}

} // namespace Qorv
