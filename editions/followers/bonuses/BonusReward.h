#pragma once

#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/followers/bonuses/BonusMabbex.h"
#include "engine/Fields.h"

#include <memory>

namespace Qorv::MABBEX {

/// A reward paid to the player when the player's band takes it (a rival's take pays nothing).
class BonusReward : public BonusMabbex {
public:
    std::shared_ptr<ReferenceRewardUniversal> reward;
    void DeclareFields(Engine::FieldVisitor& v);
    void Get(ColliderInfo* leader) override;
};

} // namespace Qorv::MABBEX
