/*
 * Chooses between two tracks by the seconds left on a bound record. Init binds the record and
 * picks the first track, and later changes come in through Switch, which plays the slow track or
 * hands over to Fast. Fast keeps a single waiting routine per controller, and that routine ends by
 * sending the record's notification, which leads back into Switch.
 */
#include "editions/idle_merge/audio/MusicControllerBase.h"

#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "data/DataLookups.h"
#include "engine/Log.h"

namespace Qorv {

void MusicControllerBase::Init() {
    MusicController::Init();
    auto* record = ExtensionsBase::GetData<DataTimeBonus>(ReferenceType::TimeBonuses, bonusId);
    if (!record) return;
    Engine::Ref<MusicControllerBase> self(this);
    // The callback holds a Ref, so a notification that outlives the controller finds nothing to
    // call.
    dataTimeBonus.Bind(record, [self] {
        if (MusicControllerBase* music = self.Get()) music->Switch();
    });
    // The callback serves later changes; this call covers a boost that is already running.
    Switch();
}

void MusicControllerBase::Switch() {
    DataTimeBonus* bonus = dataTimeBonus.Get();
    if (bonus && bonus->Left().current > 0.0f) Fast();
    else Play("slow");
}

void MusicControllerBase::Fast() {
    Play("fast");
    auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines);
    if (!routines) {
        Engine::Log::Warning(Description() + ": there is no routine host; the end of the speed boost is not watched",
                             this);
        return;
    }
    // Fast runs again on a change during the boost, so the old wait is dropped first. If 30
    // seconds left become 90, the new routine sleeps 90 and no second one wakes early.
    routines->StopStaticRoutine(this);
    routines->StartStaticRoutine(this, WaitForTheEnd(Engine::Ref<MusicControllerBase>(this), Engine::Ref<DataTimeBonus>(dataTimeBonus.Get())));
}

Engine::Routine MusicControllerBase::WaitForTheEnd(Engine::Ref<MusicControllerBase> self,
                                                   Engine::Ref<DataTimeBonus> bonus) {
    DataTimeBonus* record = bonus.Get();
    if (!record) co_return;
    // The length is read once, before the sleep, so the loop below reads the record again and goes
    // on waiting if time is still left.
    co_await Engine::WaitUnscaledSeconds{static_cast<double>(record->Left().current)};
    while (true) {
        record = bonus.Get();
        if (!record || !self) co_return;
        if (!(record->Left().current > 0.0f)) break;
        co_await Engine::WaitUnscaledSeconds{CheckInterval};
    }
    self->Play("slow");
    // Every listener of the boost learns that it ended (this controller's own Switch plays "slow",
    // which already plays).
    if (DataTimeBonus* ended = bonus.Get()) ended->Send();
}

void MusicControllerBase::OnDestroyed() {
    dataTimeBonus.Unbind();
    // The routine runs on the host and not on this component, so it has to be stopped here by its
    // owner.
    if (auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) routines->StopStaticRoutine(this);
    MusicController::OnDestroyed();
}

} // namespace Qorv
