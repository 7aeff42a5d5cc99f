#pragma once

#include "action/weapons/contracts/IDamageInfo.h"
#include "action/weapons/contracts/IHitPointsSystemHandler.h"
#include "core/components/SceneBehaviourBase.h"

#include <string>

namespace Qorv {

class INetPlayer;

/// A bullet's damage record. Renders as "BulletDamageInfo(source, damage, collider type)".
class BulletDamageInfo : public IDamageInfo {
public:
    BulletDamageInfo(int sourceId, float damage, Qorv::ColliderType colliderType, bool teamDamage)
        : sourceId(sourceId), damage(damage), colliderType(colliderType), teamDamage(teamDamage) {}

    int SourceId() const override { return sourceId; }
    void SetSourceId(int value) override { sourceId = value; }
    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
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

/// An explosion's damage record: it always hurts team mates.
class ExplosionDamageInfo : public BulletDamageInfo {
public:
    ExplosionDamageInfo(int sourceId, float damage, Qorv::ColliderType colliderType)
        : BulletDamageInfo(sourceId, damage, colliderType, true) {}
    bool TeamDamage() const override { return true; }
    void SetTeamDamage(bool) override {}
};

/// "BulletDamageInfo(" + source + ", " + damage + ", " + collider type + ")" (both kinds).
std::string ToString(const IDamageInfo& info);

/// The unit's identity as its hit points see it: IsMine, Team and OwnerID of the object's
/// INetPlayer. Description "[HitPointsSystemHandler] " + the object's name; ignores messages.
class HitPointsSystemHandler : public SceneBehaviourBase, public IHitPointsSystemHandler {
public:
    std::string Description() const override { return "[HitPointsSystemHandler] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    bool IsMine() const;
    int Team() const;
    int OwnerID() const;

private:
    INetPlayer* NetPlayer() const;
    mutable Engine::Ref<INetPlayer> netPlayer;
};

} // namespace Qorv
