#pragma once

#include "editions/followers/bonuses/BonusMabbex.h"
#include "engine/Fields.h"

namespace Qorv::MABBEX {

/// "speed": the leader runs at speed (20) while it runs, then defaultSpeed (10).
class BonusSpeed : public BonusMabbex {
public:
    float speed = 20.0f;
    float defaultSpeed = 10.0f;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

} // namespace Qorv::MABBEX
