/*
 * Holds the common part of all impacts: a private delta, a watched target and the means to run
 * over time. Begin here does everything in one call, while impacts that last use Self to stay
 * alive and RunRoutine to find a host for their routine.
 */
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

// The delta is never null, which Apply relies on when it dereferences it; changing the source
// afterwards does not alter the impact.
Impact::Impact(const Settings* source) : delta(source ? source->Clone() : std::make_shared<Settings>()) {}

void Impact::Replace(const Settings& value) {
    if (Settings* t = target.Get()) t->Replace(value);
}

void Impact::Apply() {
    if (Settings* t = target.Get()) t->AdditionByPercent(*delta);
}

void Impact::SetTarget(Settings* value) { target.Reset(value); }

void Impact::Begin(const MessageParameters& parameters) {
    // The target must be set before Apply, which silently does nothing without one.
    SetTarget(Get<Settings*>(parameters, 0));
    Apply();
    End();
}

std::shared_ptr<Impact> Impact::Self() {
    // The lock is empty unless a shared pointer owns the object, as for an impact on the stack.
    std::shared_ptr<Impact> self = weak_from_this().lock();
    if (!self) Engine::Log::Error("Impact: " + ToString() + " is not held by a shared pointer and cannot run in time");
    return self;
}

// True means the routine was handed to a host, not that it has run or finished. A behaviour among
// the parameters takes precedence over the shared host.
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

} // namespace Qorv
