#pragma once

#include "data/settings/Clamper.h"
#include "data/contracts/IRank.h"
#include "data/reference/Reference.h"
#include "data/prices/ReferencePrices.h"
#include "data/rewards/ReferenceRewardSlot.h"
#include "data/rewards/ReferenceRewardSpawn.h"
#include "data/rewards/ReferenceRewardUniversal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

class IPayer;

/// One player level (ReferenceType::Ranks): the experience at which it begins and the rewards
/// paid when the player reaches it. A rank of level 2 or more costs what the level formula gives,
/// whatever its designer cost says.
///
/// Designer fields after the base's: "level", "exp", "rewardResources", "referenceRewardSpawn",
/// "referenceRewardSlot". JSON keys after the base's: "level", "cost", "rewards" (a price list
/// {"items": [...], "type": 5}; its items carry their "priceType").
class ReferenceRank : public Reference, public IRank {
public:
    ReferenceRank() = default;

    Engine::Callbacks<>& OnUpdate() override { return onUpdate; }
    std::string Name() const override { return Reference::Name(); }
    const Engine::UI::Sprite& IconSprite() const override { return iconSprite; }
    void SetIconSprite(Engine::UI::Sprite value) override { iconSprite = std::move(value); }
    double Cost() const override { return exp; }
    void SetCost(double value) { exp = value; }
    const Clamper& Expa() const override { return expa; }
    void SetExpa(const Clamper& value) override { expa = value; }
    int64_t Level() const override { return level; }
    /// Sets the level and names the rank after it.
    void SetLevel(int64_t value) override;
    /// Built at the first call: the resource rewards that name a resource and have an amount, in
    /// order, then the slot reward and the spawn reward when their amounts are not 0.
    ReferencePrices& Rewards() override;
    std::string Icon() const override { return ReferenceIcon::Icon(); }

    /// Pays the rewards (the list is paid whole or not at all).
    bool Reward(IPayer* payer);
    /// A new rank read from this rank's JSON.
    std::shared_ptr<ReferenceRank> Clone() const;

    const std::vector<std::shared_ptr<ReferenceRewardUniversal>>& RewardResources() const { return rewardResources; }
    void SetRewardResources(std::vector<std::shared_ptr<ReferenceRewardUniversal>> value);
    const std::shared_ptr<ReferenceRewardSlot>& RewardSlot() const { return referenceRewardSlot; }
    void SetRewardSlot(std::shared_ptr<ReferenceRewardSlot> value);
    const std::shared_ptr<ReferenceRewardSpawn>& RewardSpawn() const { return referenceRewardSpawn; }
    void SetRewardSpawn(std::shared_ptr<ReferenceRewardSpawn> value);

    /// The experience at which a level of 2 or more begins: the sum over p = 1 .. level of
    /// (p - 1) x c(p) x 100, c(p) the whole part of 1.1385^p x 10 in single precision.
    static double CostOfLevel(int64_t level);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    Engine::Callbacks<> onUpdate;
    int64_t level = 1;
    double exp = -1.0;
    std::vector<std::shared_ptr<ReferenceRewardUniversal>> rewardResources;
    std::shared_ptr<ReferenceRewardSpawn> referenceRewardSpawn;
    std::shared_ptr<ReferenceRewardSlot> referenceRewardSlot;
    // Built by Rewards at its first call; forgotten when the rewards are read again.
    std::unique_ptr<ReferencePrices> rewards;
    Clamper expa;
    // Run-time only: neither a designer field nor part of the JSON form.
    Engine::UI::Sprite iconSprite;
};

/// The rank one level above right, made from left: a copy of left (its rewards included) of level
/// right's level + 1, costing the whole part of right's cost x 1.45 (the single-precision 1.45,
/// the product held in a signed 32-bit number, so it stops at 2,147,483,647), with the id
/// "ranks.00" + that level.
std::shared_ptr<ReferenceRank> operator+(const ReferenceRank& left, const ReferenceRank& right);

} // namespace Qorv
