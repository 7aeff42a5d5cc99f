/*
 * Changes a target's settings for a limited time. Begin sets the target and starts Run, which
 * applies the delta, waits and reverts. Apply measures what each setting gained and Revert
 * subtracts exactly that, so the two share `added`.
 */
#include "action/weapons/pickups/TimerChanger.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionMethods::Detail::ArgumentText;
using ExtensionMethods::Get;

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
    // Holds the values before the change, only for settings that both the delta and the target
    // have.
    std::map<SettingName, float> before;
    for (const auto& setting : delta->List())
        if (t->Contains(setting->settingName)) before[setting->settingName] = t->Item(setting->settingName)->current;
    t->AdditionByPercent(*delta);
    // Measures the real change instead of recomputing the percentage: 100 raised to 120 records
    // 20, and a second application raising it to 144 makes that 44.
    for (const auto& [name, value] : before) added[name] += t->Item(name)->current - value;
}

void TimerChanger::Revert() {
    if (reverted) return;
    // Set before the target is checked, so the destructor's call after a finished run does
    // nothing.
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
    // The routine needs shared ownership of this impact; without it nothing is applied.
    std::shared_ptr<Impact> self = Self();
    if (!self) return;
    RunRoutine(parameters, Run(std::static_pointer_cast<TimerChanger>(self)));
}

// Taken by value, the pointer lives in the coroutine frame and keeps the impact alive through the
// wait.
Engine::Routine TimerChanger::Run(std::shared_ptr<TimerChanger> self) {
    self->Apply();
    co_await Engine::WaitSeconds(self->timer);
    self->Revert();
}

} // namespace Qorv
