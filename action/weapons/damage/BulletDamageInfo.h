/*
 * Stores the four values of a hit as plain members, set together by the constructor and changed
 * singly through the setters, with no range check on any of them.
 */
#pragma once

#include "action/weapons/contracts/IDamageInfo.h"

namespace Qorv {

/// A bullet's damage record. Renders as "BulletDamageInfo(source, damage, collider type)".
class BulletDamageInfo : public IDamageInfo {
public:
    BulletDamageInfo(int sourceId, float damage, Qorv::ColliderType colliderType, bool teamDamage)
        : sourceId(sourceId), damage(damage), colliderType(colliderType), teamDamage(teamDamage) {}

    int SourceId() const override { return sourceId; }
    void SetSourceId(int value) override { sourceId = value; }
    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
    // The type is written Qorv::ColliderType because inside this class the plain name ColliderType
    // means this method and hides the enum.
    Qorv::ColliderType ColliderType() const override { return colliderType; }
    void SetColliderType(Qorv::ColliderType value) override { colliderType = value; }
    bool TeamDamage() const override { return teamDamage; }
    void SetTeamDamage(bool value) override { teamDamage = value; }

private:
    int sourceId;
    float damage;
    Qorv::ColliderType colliderType;
    bool teamDamage;
};

} // namespace Qorv
