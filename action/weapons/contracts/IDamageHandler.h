#pragma once

#include "core/bus/ISender.h"

namespace Qorv {

class IDamageInfo;

/// Takes damage records; sends Message::Hit [clamper] and Message::Respawn. No class of the program implements it.
class IDamageHandler : public virtual ISender {
public:
    ~IDamageHandler() override = default;

    virtual void Damage(IDamageInfo* info) = 0;
    virtual void Die() = 0;
};

} // namespace Qorv
