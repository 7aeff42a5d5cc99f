/*
 * Holds the values of one hit on its way to IDamageHandler::Damage, which takes the record by
 * pointer; every value has a setter, so a holder can change it in place.
 */
#pragma once

#include "action/weapons/contracts/ColliderType.h"

namespace Qorv {

/// One damage record. Members in slot order.
class IDamageInfo {
public:
    virtual ~IDamageInfo() = default;

    virtual int SourceId() const = 0;
    virtual void SetSourceId(int value) = 0;
    virtual float Damage() const = 0;
    virtual void SetDamage(float value) = 0;
    virtual Qorv::ColliderType ColliderType() const = 0;
    virtual void SetColliderType(Qorv::ColliderType value) = 0;
    virtual bool TeamDamage() const = 0;
    virtual void SetTeamDamage(bool value) = 0;
};

} // namespace Qorv
