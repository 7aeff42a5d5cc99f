#pragma once

#include "action/weapons/damage/HPSystemProcessor.h"

namespace Qorv {

/// The default: every hit goes through HitPointsSystem::Damage (relayed, then applied); team mates
/// are hurt too.
class SimpleHPSystemProcessor : public HPSystemProcessor {
public:
    void Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) override;
};

} // namespace Qorv
