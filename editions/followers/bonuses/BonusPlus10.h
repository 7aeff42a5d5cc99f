#pragma once

#include "editions/followers/bonuses/BonusMabbex.h"
#include "engine/Fields.h"

namespace Qorv::MABBEX {

/// count walkers spawned where it lay.
class BonusPlus10 : public BonusMabbex {
public:
    int count = 10;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

} // namespace Qorv::MABBEX
