#pragma once

#include "action/weapons/damage/HPSystemProcessor.h"

namespace Qorv {

/// Applies hits of other teams here only, capped at the hit points left.
class LocalHPSystemProcessor : public HPSystemProcessor {
public:
    void Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) override;
};

} // namespace Qorv
