#pragma once

#include "editions/followers/bonuses/BonusMabbex.h"
#include "engine/Fields.h"

namespace Qorv::MABBEX {

/// "magnet": the action sphere widens to radius (24 m) while it runs, then defaultRadius (8 m).
class BonusMagnet : public BonusMabbex {
public:
    float radius = 24.0f;
    float defaultRadius = 8.0f;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

} // namespace Qorv::MABBEX
