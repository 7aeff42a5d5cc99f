/*
 * Gives scene behaviours typed pointers to shared services, each getter handing Cached its own
 * member and the service's StaticType.
 */
#include "core/SceneBehaviourBase.h"

#include "core/IAnalitycs.h"
#include "core/IPayer.h"
#include "core/IProfileCommon.h"
#include "core/IUI.h"
#include "core/IVibrationSystem.h"

namespace Qorv {

IVibrationSystem* SceneBehaviourBase::VibrationSystem() {
    return Cached<IVibrationSystem>(vibrationSystem, Qorv::StaticType::VibrationSystem);
}

// The payer has no StaticType here: it is reached through the ProfileCommon service, as
// IProfileCommon first.
IPayer* SceneBehaviourBase::Payer() { return Cached<IProfileCommon, IPayer>(payer, Qorv::StaticType::ProfileCommon); }

IAnalitycs* SceneBehaviourBase::Analitycs() { return Cached<IAnalitycs>(analitycs, Qorv::StaticType::Analitycs); }

IUI* SceneBehaviourBase::UI() { return Cached<IUI>(ui, Qorv::StaticType::UI); }

} // namespace Qorv
