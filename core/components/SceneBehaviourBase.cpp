/*
 * Defines the service getters here, where the interfaces the header only forward-declares are
 * complete; each passes its own cache and key to Cached.
 */
#include "core/components/SceneBehaviourBase.h"

#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IPayer.h"
#include "core/contracts/IProfileCommon.h"
#include "core/contracts/IUI.h"
#include "core/contracts/IVibrationSystem.h"

namespace Qorv {

IVibrationSystem* SceneBehaviourBase::VibrationSystem() {
    return Cached<IVibrationSystem>(vibrationSystem, Qorv::StaticType::VibrationSystem);
}

// The lookup asks for IProfileCommon, and the result converts to its IPayer base, which the cache
// holds.
IPayer* SceneBehaviourBase::Payer() { return Cached<IProfileCommon, IPayer>(payer, Qorv::StaticType::ProfileCommon); }

IAnalitycs* SceneBehaviourBase::Analitycs() { return Cached<IAnalitycs>(analitycs, Qorv::StaticType::Analitycs); }

IUI* SceneBehaviourBase::UI() { return Cached<IUI>(ui, Qorv::StaticType::UI); }

} // namespace Qorv
