/*
 * Builds an impact on the delta copy that Impact makes, and logs it on creation with that delta as
 * text.
 */
#include "action/weapons/pickups/PermanentChanger.h"

#include "data/settings/Settings.h"
#include "engine/Log.h"

namespace Qorv {

PermanentChanger::PermanentChanger(const Settings* source) : Impact(source) {
    Engine::Log::Info("Created impact: [" + ToString() + "]");
}

std::string PermanentChanger::ToString() const { return "{Permanent changer; delta::" + delta->ToString() + "}"; }

} // namespace Qorv
