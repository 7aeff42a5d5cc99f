#pragma once

#include "action/weapons/damage/BulletDamageInfo.h"

namespace Qorv {

/// An explosion's damage record: it always hurts team mates.
class ExplosionDamageInfo : public BulletDamageInfo {
public:
    ExplosionDamageInfo(int sourceId, float damage, Qorv::ColliderType colliderType)
        : BulletDamageInfo(sourceId, damage, colliderType, true) {}
    bool TeamDamage() const override { return true; }
    void SetTeamDamage(bool) override {}
};

} // namespace Qorv
