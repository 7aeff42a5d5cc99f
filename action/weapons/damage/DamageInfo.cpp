#include "action/weapons/damage/DamageInfo.h"

#include "action/units/contracts/INetPlayer.h"
#include "core/bus/MessageParameters.h"
#include "engine/SceneObject.h"

namespace Qorv {

std::string ToString(const IDamageInfo& info) {
    return "BulletDamageInfo(" + std::to_string(info.SourceId()) + ", " +
           ParameterDetail::NumberText(info.Damage()) + ", " + ToString(info.ColliderType()) + ")";
}

INetPlayer* HitPointsSystemHandler::NetPlayer() const {
    if (!netPlayer) netPlayer.Reset(Owner()->GetComponent<INetPlayer>());
    return netPlayer.Get();
}

bool HitPointsSystemHandler::IsMine() const { return NetPlayer() && NetPlayer()->IsMine(); }
int HitPointsSystemHandler::Team() const { return NetPlayer() ? NetPlayer()->TeamID() : 0; }
int HitPointsSystemHandler::OwnerID() const { return NetPlayer() ? NetPlayer()->PlayerID() : 0; }

} // namespace Qorv
