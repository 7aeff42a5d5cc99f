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

// The index-th float of the parameters, or the fallback when there are fewer.
float FloatAt(const MessageParameters& parameters, int index, float fallback) {
    return parameters.FindValue(&ParameterDetail::TypeOf<float>, index) ? ExtensionMethods::Get<float>(parameters, index)
                                                                          : fallback;
}

} // namespace

TimeBonusLogic::~TimeBonusLogic() = default;

PlayerMabbex* TimeBonusLogic::Band(ColliderInfo* info) {
    return info ? dynamic_cast<PlayerMabbex*>(info->Player()) : nullptr;
}

void TimeBonusLogic::Start(ColliderInfo* info, const MessageParameters& parameters) {
    duration = FloatAt(parameters, 0, duration);
    if (IRoutines* host = Host())
        host->StartStaticRoutine(this, Run(Engine::Ref<TimeBonusLogic>(this), Engine::Ref<ColliderInfo>(info)));
}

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

void TimeBonusLogic::Stop(ColliderInfo*) {
    if (IRoutines* host = Host()) host->StopStaticRoutine(this);
}

void TimeBonusSpeed::Start(ColliderInfo* info, const MessageParameters& parameters) {
    speed = FloatAt(parameters, 1, speed);
    defaultSpeed = FloatAt(parameters, 2, defaultSpeed);
    TimeBonusLogic::Start(info, parameters);
}

void TimeBonusSpeed::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetSpeed(speed);
}

void TimeBonusSpeed::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetSpeed(defaultSpeed);
}

void TimeBonusRadius::Start(ColliderInfo* info, const MessageParameters& parameters) {
    radius = FloatAt(parameters, 1, radius);
    defaultRadius = FloatAt(parameters, 2, defaultRadius);
    TimeBonusLogic::Start(info, parameters);
}

void TimeBonusRadius::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetRadius(radius);
}

void TimeBonusRadius::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetRadius(defaultRadius);
}

void TimeBonusShield::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetShield(true);
}

void TimeBonusShield::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetShield(false);
}

void TimeBonusX2::Begin(ColliderInfo* info) {
    TimeBonusLogic::Begin(info);
    if (PlayerMabbex* band = Band(info)) band->SetCountRecruit(2);
}

void TimeBonusX2::End(ColliderInfo* info) {
    TimeBonusLogic::End(info);
    if (PlayerMabbex* band = Band(info)) band->SetCountRecruit(1);
}

} // namespace Qorv::MABBEX
