#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"

namespace Qorv {

/// Asks the shells pool for a shell (Message::ShellRequest).
class ShellWeapon : public WeaponLogic {
public:
    void Perform() override;
};

} // namespace Qorv
