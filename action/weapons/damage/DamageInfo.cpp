/*
 * Writes a damage record as one line of text: source id, damage and collider type, in that order
 * and parted by commas.
 */
#include "action/weapons/damage/DamageInfo.h"

#include "action/units/contracts/INetPlayer.h"
#include "core/bus/MessageParameter.h"
#include "core/bus/MessageParameters.h"
#include "engine/SceneObject.h"

namespace Qorv {

std::string ToString(const IDamageInfo& info) {
    return "BulletDamageInfo(" + std::to_string(info.SourceId()) + ", " +
           ParameterDetail::NumberText(info.Damage()) + ", " + ToString(info.ColliderType()) + ")";
}

} // namespace Qorv
