/*
 * Applies a delta repeatedly from a routine. Begin sets the target and hands Run to a host; Run
 * then counts down, applies and waits until the count is spent.
 */
#include "action/weapons/pickups/PeriodicChanger.h"

#include "core/text/ExtensionMethodsText.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionMethods::Detail::ArgumentText;
using ExtensionMethods::Get;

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

// Static, with the shared pointer as parameter: the coroutine holds its own copy, so the impact
// outlives its caller's reference.
Engine::Routine PeriodicChanger::Run(std::shared_ptr<PeriodicChanger> self) {
    while (true) {
        // The count falls before each application: 3 with a timer of 1 applies at 0, 1 and 2
        // seconds and ends at 3. Only -1 repeats without end; other negative counts end at once.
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

} // namespace Qorv
