#pragma once

#include "action/weapons/damage/HPSystemProcessor.h"

namespace Qorv {

/// A unit simulated elsewhere: reports the hit to the match master, which decides.
class RemoteHPSystemProcessor : public HPSystemProcessor {
public:
    void Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) override;
};

} // namespace Qorv
