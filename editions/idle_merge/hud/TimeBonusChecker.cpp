/*
 * Ties a particle effect to the time left of one boost. OnStarted finds the boost, subscribes to
 * it and makes the effect; from then on UpdateInfo decides between playing and stopping. While
 * time is left it also keeps a polling routine going, which sends the boost's notice at the end
 * and so leads back to UpdateInfo.
 */
#include "editions/idle_merge/hud/TimeBonusChecker.h"

#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "editions/idle_merge/board/BoardEffects.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "engine/effects/ParticleSystem.h"

#include <glm/vec3.hpp>

namespace Qorv {

void TimeBonusChecker::OnStarted() {
    hasStarted = true;
    DataTimeBonus* boost = ExtensionsBase::GetData<DataTimeBonus>(ReferenceType::TimeBonuses, timeBonusId);
    if (!boost) return;
    dataTimeBonus.Reset(boost);
    const Engine::Ref<TimeBonusChecker> self(this);
    changes = boost->OnChangedItem.Connect([self] {
        if (TimeBonusChecker* checker = self.Get()) checker->UpdateInfo();
    });
    Engine::SceneObject* at = effectTransform.Get();
    if (!effect && at && effectId >= 0) {
        if (Engine::SceneObject* made = BoardEffects::Play(effectId, at->Position())) {
            // The parent is set first: the zero position is then relative to effectTransform and
            // puts the effect exactly on it.
            made->SetParent(at);
            made->SetLocalPosition(glm::vec3(0.0f));
            effectObject.Reset(made);
            effect.Reset(BoardEffects::Particles(made));
        }
    }
    UpdateInfo();
}

void TimeBonusChecker::OnEnabled() {
    // Before OnStarted there is no effect to correct, and OnStarted makes the first UpdateInfo
    // itself.
    if (!hasStarted || !effect) return;
    StopRoutine(timer);
    timer = StartRoutine(LookNextFrame(Engine::Ref<TimeBonusChecker>(this)));
}

Engine::Routine TimeBonusChecker::LookNextFrame(Engine::Ref<TimeBonusChecker> self) {
    co_await Engine::NextFrame{};
    if (TimeBonusChecker* checker = self.Get()) checker->UpdateInfo();
}

void TimeBonusChecker::OnDestroyed() {
    // With the boost reference cleared, a late UpdateInfo returns early and a late timer step ends
    // at its check.
    dataTimeBonus.Reset();
    // Taken before the references are cleared, because the pool needs the object afterwards.
    Engine::SceneObject* made = effectObject.Get();
    effectObject.Reset();
    effect.Reset();
    BoardEffects::ReturnToPool(effectId, made);
}

void TimeBonusChecker::UpdateInfo() {
    Engine::ParticleSystem* particles = effect.Get();
    const DataTimeBonus* boost = dataTimeBonus.Get();
    if (!particles || !boost) return;
    if (boost->Left().current > 0.0f) {
        if (!particles->IsPlaying()) particles->Play();
        // Each change notice during a boost comes through here; stopping the old timer first keeps
        // just one running.
        StopRoutine(timer);
        // A hidden checker looks again when it is shown.
        if (IsActiveAndEnabled() && !Owner()->IsDestroying()) timer = StartRoutine(Timer(Engine::Ref<TimeBonusChecker>(this)));
    } else {
        // The timer is not stopped here, since this branch also runs inside the notice that Timer
        // itself sends just before it ends.
        particles->Stop();
    }
}

Engine::Routine TimeBonusChecker::Timer(Engine::Ref<TimeBonusChecker> self) {
    while (true) {
        TimeBonusChecker* checker = self.Get();
        DataTimeBonus* boost = checker ? checker->dataTimeBonus.Get() : nullptr;
        if (!boost) co_return;
        if (boost->Left().current <= 0.0f) {
            // Its listeners, this checker first among them, see the boost over.
            boost->Send();
            co_return;
        }
        // The end is noticed up to about a second late: a boost with 2.5 s left is looked at with
        // 2.5, 1.5 and 0.5 s to go, and the fourth look finds it over.
        co_await Engine::WaitSeconds(CheckSeconds);
    }
}

} // namespace Qorv
