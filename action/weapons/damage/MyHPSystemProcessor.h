#pragma once

#include "action/weapons/damage/HPSystemProcessor.h"

namespace Qorv {

/// As the local one, with the Damage entry's current value and no multiplier.
class MyHPSystemProcessor : public HPSystemProcessor {
public:
    void Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) override;
};

} // namespace Qorv
