#include "action/weapons/pickups/Impact.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "data/settings/Settings.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionMethods::Detail::ArgumentText;
using ExtensionMethods::Get;

Impact::Impact(const Settings* source) : delta(source ? source->Clone() : std::make_shared<Settings>()) {}

void Impact::Replace(const Settings& value) {
    if (Settings* t = target.Get()) t->Replace(value);
}

void Impact::Apply() {
    if (Settings* t = target.Get()) t->AdditionByPercent(*delta);
}

void Impact::SetTarget(Settings* value) { target.Reset(value); }

void Impact::Begin(const MessageParameters& parameters) {
    SetTarget(Get<Settings*>(parameters, 0));
    Apply();
    End();
}

std::shared_ptr<Impact> Impact::Self() {
    std::shared_ptr<Impact> self = weak_from_this().lock();
    if (!self) Engine::Log::Error("Impact: " + ToString() + " is not held by a shared pointer and cannot run in time");
    return self;
}

bool Impact::RunRoutine(const MessageParameters& parameters, Engine::Routine routine) {
    if (auto* host = Get<Engine::Behaviour*>(parameters, 0)) {
        // A host that is not active and enabled refuses it (logged).
        host->StartRoutine(std::move(routine));
        return true;
    }
    // The buff interactor hands over only the target: the shared routine host runs it then.
    if (auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) {
        routines->StartStaticRoutine(this, std::move(routine));
        return true;
    }
    Engine::Log::Error("Impact: no behaviour and no routine host to run " + ToString());
    return false;
}

PermanentChanger::PermanentChanger(const Settings* source) : Impact(source) {
    Engine::Log::Info("Created impact: [" + ToString() + "]");
}

std::string PermanentChanger::ToString() const { return "{Permanent changer; delta::" + delta->ToString() + "}"; }

PeriodicChanger::PeriodicChanger(const Settings* source, float timer, int32_t count)
    : Impact(source), timer(timer), count(count) {
    Engine::Log::Info("Created impact: [" + ToString() + "]");
}

std::string PeriodicChanger::ToString() const {
    return "{Periodic changer; delta::" + delta->ToString() + "; timer::" + ArgumentText(timer) +
           "; count::" + std::to_string(count) + "}";
}

void PeriodicChanger::Begin(const MessageParameters& parameters) {
    SetTarget(Get<Settings*>(parameters, 0));
    std::shared_ptr<Impact> self = Self();
    if (!self) return;
    RunRoutine(parameters, Run(std::static_pointer_cast<PeriodicChanger>(self)));
}

Engine::Routine PeriodicChanger::Run(std::shared_ptr<PeriodicChanger> self) {
    while (true) {
        if (self->count > 0) {
            --self->count;
        } else if (self->count != -1) {
            self->End();
            co_return;
        }
        self->Apply();
        co_await Engine::WaitSeconds(self->timer);
    }
}

TimerChanger::TimerChanger(const Settings* source, float timer) : Impact(source), timer(timer) {
    Engine::Log::Info("Created impact: [" + ToString() + "]");
}

std::string TimerChanger::ToString() const {
    return "{Timer changer; delta::" + delta->ToString() + "; timer::" + ArgumentText(timer) + "}";
}

void TimerChanger::SetTarget(Settings* value) {
    Impact::SetTarget(value);
    baseSettings = value ? value->Clone() : nullptr;
}

void TimerChanger::Apply() {
    Settings* t = target.Get();
    if (!t) return;
    std::map<SettingName, float> before;
    for (const auto& setting : delta->List())
        if (t->Contains(setting->settingName)) before[setting->settingName] = t->Item(setting->settingName)->current;
    t->AdditionByPercent(*delta);
    for (const auto& [name, value] : before) added[name] += t->Item(name)->current - value;
}

void TimerChanger::Revert() {
    if (reverted) return;
    reverted = true;
    Settings* t = target.Get();
    if (!t) return;
    // Only what this impact added: a restore of the whole copy would also undo damage taken and
    // rounds spent meanwhile.
    for (const auto& [name, value] : added)
        if (t->Contains(name)) *t->Item(name) -= value;
}

void TimerChanger::Begin(const MessageParameters& parameters) {
    SetTarget(Get<Settings*>(parameters, 0));
    std::shared_ptr<Impact> self = Self();
    if (!self) return;
    RunRoutine(parameters, Run(std::static_pointer_cast<TimerChanger>(self)));
}

Engine::Routine TimerChanger::Run(std::shared_ptr<TimerChanger> self) {
    self->Apply();
    co_await Engine::WaitSeconds(self->timer);
    self->Revert();
}

} // namespace Qorv
