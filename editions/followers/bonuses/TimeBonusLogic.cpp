/*
 * Runs the life of a timed bonus as a routine on the shared host. Start stores the duration and
 * launches Run, which calls the virtual Begin, counts the timer down and calls End.
 */
#include "editions/followers/bonuses/TimeBonusLogic.h"

#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/Time.h"

namespace Qorv::MABBEX {

namespace {

IRoutines* Host() {
    return ExtensionsBase::Exists(StaticType::Routines) ? ExtensionsBase::Instance<IRoutines>(StaticType::Routines) : nullptr;
}

} // namespace

TimeBonusLogic::~TimeBonusLogic() = default;

PlayerMabbex* TimeBonusLogic::Band(ColliderInfo* info) {
    return info ? dynamic_cast<PlayerMabbex*>(info->Player()) : nullptr;
}

// Looks the float up by type and index first, so a short list yields the fallback and not a failed
// Get.
float TimeBonusLogic::FloatAt(const MessageParameters& parameters, int index, float fallback) {
    return parameters.FindValue(&ParameterDetail::TypeOf<float>, index) ? ExtensionMethods::Get<float>(parameters, index)
                                                                          : fallback;
}

// The old duration is the fallback, so a restart without a float reuses it. With no host the bonus
// never begins.
void TimeBonusLogic::Start(ColliderInfo* info, const MessageParameters& parameters) {
    duration = FloatAt(parameters, 0, duration);
    if (IRoutines* host = Host())
        host->StartStaticRoutine(this, Run(Engine::Ref<TimeBonusLogic>(this), Engine::Ref<ColliderInfo>(info)));
}

// Both references are looked up again after the waits, since their objects may go in between. A
// duration of 0 skips the loop, so Begin and End run in the same frame; 10 s at 0.02 s a frame
// takes about 500 passes.
Engine::Routine TimeBonusLogic::Run(Engine::Ref<TimeBonusLogic> self, Engine::Ref<ColliderInfo> info) {
    if (!self.Get()) co_return;
    self.Get()->timer = self.Get()->duration;
    co_await Engine::NextFrame{};
    if (!self.Get()) co_return;
    self.Get()->Begin(info.Get());
    while (self.Get() && self.Get()->timer > 0.0f) {
        self.Get()->timer -= static_cast<float>(Engine::Time::DeltaTime());
        co_await Engine::EndOfFrame{};
    }
    if (TimeBonusLogic* bonus = self.Get()) bonus->End(info.Get());
}

void TimeBonusLogic::Begin(ColliderInfo*) { active = true; }

void TimeBonusLogic::End(ColliderInfo* info) {
    active = false;
    if (PlayerMabbex* band = Band(info)) band->EndBonus(Type());
}

// Active and the timer keep their last values.
void TimeBonusLogic::Stop(ColliderInfo*) {
    if (IRoutines* host = Host()) host->StopStaticRoutine(this);
}

} // namespace Qorv::MABBEX
