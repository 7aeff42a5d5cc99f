/*
 * Answers identity questions about a unit through the INetPlayer on the same object, giving false
 * or 0 while there is none.
 */
#include "action/weapons/damage/HitPointsSystemHandler.h"

#include "action/units/contracts/INetPlayer.h"
#include "core/bus/MessageParameters.h"

namespace Qorv {

INetPlayer* HitPointsSystemHandler::NetPlayer() const {
    // Found once and then kept; while the reference is empty, each call looks again.
    if (!netPlayer) netPlayer.Reset(Owner()->GetComponent<INetPlayer>());
    return netPlayer.Get();
}

bool HitPointsSystemHandler::IsMine() const { return NetPlayer() && NetPlayer()->IsMine(); }

int HitPointsSystemHandler::Team() const { return NetPlayer() ? NetPlayer()->TeamID() : 0; }

int HitPointsSystemHandler::OwnerID() const { return NetPlayer() ? NetPlayer()->PlayerID() : 0; }

} // namespace Qorv
