/*
 * Turns a player rank into JSON and back, prices it by a level formula, and gathers its resource,
 * slot and spawn rewards into one price list that Reward pays. That list is a cache built on
 * demand from the three reward sources, so the setters and both ways of reading drop it. Adding
 * two ranks makes the next one of a ladder: the left rank is copied through its JSON, then the
 * copy gets its own level, cost and id.
 */
#include "data/reference/ReferenceRank.h"

#include "core/files/JsonConversion.h"
#include "data/player/Data.h"
#include "data/reference/DesignerPointer.h"
#include "data/rewards/ReferenceRewardResource.h"

#include <cmath>
#include <cstdint>

namespace Qorv {

using ExtensionsBase::Extract;

namespace {

const char* const LevelUpCategory = "level_up";

// A reward of 0 written so that the rank's file always shows the gold and gems rows.
Engine::Value ZeroReward(const std::string& rankId, const std::string& resourceId, const std::string& suffix) {
    ReferenceRewardResource reward;
    reward.SetId(rankId + suffix);
    reward.SetResourceType(ReferenceType::Resources);
    reward.SetResourceId(resourceId);
    reward.SetAmount(0.0);
    return Engine::Value(reward.Serialize());
}

} // namespace

// Leaves the cost alone, so whoever changes the level sets the cost separately, as operator+ does.
void ReferenceRank::SetLevel(int64_t value) {
    level = value;
    name = std::to_string(value);
}

ReferencePrices& ReferenceRank::Rewards() {
    // Which rewards enter is decided when the list is built: one whose amount is 0 at that moment
    // stays out until the list is dropped. The returned reference dies with the list, so don't
    // keep it across a setter or a new reading.
    if (!rewards) {
        ReferencePrices::PriceList list;
        for (const auto& reward : rewardResources)
            if (reward && !reward->ResourceId().empty() && reward->Amount() != 0.0) list.push_back(reward);
        if (referenceRewardSlot && referenceRewardSlot->Amount() != 0.0) list.push_back(referenceRewardSlot);
        if (referenceRewardSpawn && referenceRewardSpawn->Amount() != 0.0) list.push_back(referenceRewardSpawn);
        rewards = std::make_unique<ReferencePrices>();
        rewards->SetFullInitialize(true);
        rewards->SetList(std::move(list));
    }
    return *rewards;
}

bool ReferenceRank::Reward(IPayer* payer) { return Rewards().Pay(payer); }

std::shared_ptr<ReferenceRank> ReferenceRank::Clone() const {
    // The round trip carries only what the JSON holds: the sprite, expa and the update callbacks
    // start fresh, and a level above 1 has its cost recomputed by the formula.
    const Engine::ValueDict dictionary = Serialize();
    return MakeReference<ReferenceRank>(&dictionary);
}

// The built list still holds the old rewards, so this setter and the two below drop it.
void ReferenceRank::SetRewardResources(std::vector<std::shared_ptr<ReferenceRewardUniversal>> value) {
    rewardResources = std::move(value);
    rewards.reset();
}

void ReferenceRank::SetRewardSlot(std::shared_ptr<ReferenceRewardSlot> value) {
    referenceRewardSlot = std::move(value);
    rewards.reset();
}

void ReferenceRank::SetRewardSpawn(std::shared_ptr<ReferenceRewardSpawn> value) {
    referenceRewardSpawn = std::move(value);
    rewards.reset();
}

double ReferenceRank::CostOfLevel(int64_t level) {
    double sum = 0.0;
    // The term for p = 1 is 0. Level 2 costs 1 x 12 x 100 = 1,200 (1.1385^2 x 10 is about 12.96);
    // level 3 adds 2 x 14 x 100 and costs 4,000. A level below 1 gives 0.
    for (int64_t p = 1; p <= level; ++p) {
        // Single precision on purpose: the ladder's costs are fixed by these exact roundings.
        const float grade = std::pow(1.1385f, static_cast<float>(p)) * 10.0f;
        const int64_t c = TruncateToLong(static_cast<double>(grade));
        sum += static_cast<double>(p - 1) * static_cast<double>(c) * 100.0;
    }
    return sum;
}

Engine::ValueDict ReferenceRank::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("level", Engine::Value(level));
    dictionary.Set("cost", Engine::Value(exp));

    Engine::ValueList items;
    bool hasGold = false;
    bool hasGems = false;
    for (const auto& reward : rewardResources) {
        if (!reward || reward->ResourceId().empty()) continue;
        // A gold or gems reward counts even when its amount is 0, so its row is not doubled. When
        // both are missing, gold goes first and gems follow the resource rewards, ahead of slot
        // and spawn.
        hasGold = hasGold || reward->ResourceId() == "resources.gold";
        hasGems = hasGems || reward->ResourceId() == "resources.gems";
        items.emplace_back(reward->Serialize());
    }
    if (!hasGold) items.insert(items.begin(), ZeroReward(id, "resources.gold", ".rewardResources.gold"));
    if (!hasGems) items.push_back(ZeroReward(id, "resources.gems", ".rewardResources.gems"));
    if (referenceRewardSlot) items.emplace_back(referenceRewardSlot->Serialize());
    if (referenceRewardSpawn) items.emplace_back(referenceRewardSpawn->Serialize());

    Engine::ValueDict list;
    list.Set("items", Engine::Value(std::move(items)));
    list.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Prices)));
    dictionary.Set("rewards", Engine::Value(std::move(list)));
    return dictionary;
}

void ReferenceRank::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    level = Extract<int64_t>(dictionary, "level");
    exp = Extract<double>(dictionary, "cost");
    // A level 2 record that says 500 is read as 1,200; level 1 or lower keeps its stored cost.
    if (level > 1) exp = CostOfLevel(level);

    // Cleared ahead of the early returns, so a record without rewards keeps no resource rewards
    // and no built list from before.
    rewardResources.clear();
    rewards.reset();
    const Engine::ValueDict* list = Extract<const Engine::ValueDict*>(dictionary, "rewards");
    if (!list) return;
    const Engine::ValueList* items = Extract<const Engine::ValueList*>(list, "items");
    if (!items) return;
    // Read here by tag rather than through the price list's factory, which knows no universal
    // reward: a copy of a rank (the generated ladder) keeps its resource rewards.
    for (const Engine::Value& element : *items) {
        const Engine::ValueDict* item = element.AsDict();
        if (!item) continue;
        const std::string priceType = Extract<std::string>(item, "priceType");
        if (priceType == "reward.universal") {
            auto reward = MakeReference<ReferenceRewardUniversal>(item);
            auto same = rewardResources.end();
            for (auto it = rewardResources.begin(); it != rewardResources.end(); ++it)
                if ((*it)->Id() == reward->Id()) {
                    same = it;
                    break;
                }
            // A later reward with a known id takes the earlier one's place in the order when its
            // amount is positive: 5 then 10 under one id leaves only the 10. An amount of 0
            // neither replaces nor is added.
            if (same != rewardResources.end() && reward->Amount() > 0.0) {
                reward->SetCategory(LevelUpCategory);
                *same = std::move(reward);
            } else if (reward->Amount() != 0.0) {
                rewardResources.push_back(std::move(reward));
            }
        } else if (priceType == "reward.slot") {
            referenceRewardSlot = MakeReference<ReferenceRewardSlot>(item);
            referenceRewardSlot->SetCategory(LevelUpCategory);
        } else if (priceType == "reward.spawn") {
            referenceRewardSpawn = MakeReference<ReferenceRewardSpawn>(item);
            referenceRewardSpawn->SetCategory(LevelUpCategory);
        }
    }
}

void ReferenceRank::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, level);
    QORV_FIELD(v, exp);
    DeclareListField(v, "rewardResources", rewardResources);
    DeclarePointerField(v, "referenceRewardSpawn", referenceRewardSpawn);
    DeclarePointerField(v, "referenceRewardSlot", referenceRewardSlot);
    if (v.IsReading()) rewards.reset();
}

std::shared_ptr<ReferenceRank> operator+(const ReferenceRank& left, const ReferenceRank& right) {
    std::shared_ptr<ReferenceRank> rank = left.Clone();
    const int64_t level = right.Level() + 1;
    // The factor is the single-precision 1.45 (1.4500000476837158): the ladder's costs follow it
    // (level 40 of a two-rank list costs 1,625,589,544 with it, 1,625,588,187 with the exact 1.45).
    const double product = right.Cost() * static_cast<double>(1.45f);
    // Costs are whole 64-bit numbers: the ladder grows by 1.45 a rank and passes the 32-bit limit
    // near level 46, where a 32-bit cost would stand still and every later rank would cost the same.
    const int64_t cost = TruncateToLong(product);
    // These must follow the copy, whose reading filled in left's level, cost and id. A right rank
    // of level 9 costing 1,000 gives level 10, cost 1,450 and id "ranks.0010": the "00" is a fixed
    // prefix, not padding to a width.
    rank->SetLevel(level);
    rank->SetCost(static_cast<double>(cost));
    rank->SetId("ranks.00" + std::to_string(level));
    return rank;
}

} // namespace Qorv
