#pragma once

#include "action/weapons/contracts/IDamageInfo.h"
#include "action/weapons/contracts/IHitPointsSystemHandler.h"
#include "core/components/SceneBehaviourBase.h"

#include <string>

namespace Qorv {

class INetPlayer;

/// "BulletDamageInfo(" + source + ", " + damage + ", " + collider type + ")" (both kinds).
std::string ToString(const IDamageInfo& info);

} // namespace Qorv
