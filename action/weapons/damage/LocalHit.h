#pragma once

#include "action/weapons/contracts/ColliderType.h"

namespace Qorv {

class Clamper;
class HPSystemProcessor;
class HitPointsSystem;

/// The steps the processors that apply hits on this device (the local and the own-unit ones)
/// share once the damage is known.
namespace LocalHitDetail {

/// Takes damage (capped at the hit points left) off hitPoints, tells the system's subscribers
/// Message::Hit [HitType::None, damage] and, when toUI, the UI hub Message::Hit [damage, position,
/// object, type]; logs the warning line and lets the processor die at 0 hit points.
void ApplyHere(HPSystemProcessor& processor, HitPointsSystem* system, Clamper* hitPoints, int performerId,
               float damage, ColliderType type, bool toUI);

/// True when the hit is not taken: no system or hit points, the unit already dead, or a hit from
/// its own team.
bool Skips(HitPointsSystem* system, Clamper* hitPoints, bool destroyed, int team);

} // namespace LocalHitDetail

} // namespace Qorv
