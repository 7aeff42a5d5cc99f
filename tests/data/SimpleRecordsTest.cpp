/*
 * Checks the plain reference records: their defaults, which keys they write, and what survives
 * each of the two ways of reading them. Json dictionaries go through MakeReference and
 * Deserealize, designer text goes through FromFields, and the two don't carry the same members.
 * Offers and ranks are then followed further, to the rewards they pay into a payer's records and,
 * for ranks, to costs computed from the level or from other ranks. The last case presses on a room
 * in a small scene.
 */
#include "PriceDoubles.h"

#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/contracts/IWeaponEntity.h"
#include "data/reference/ReferenceAction.h"
#include "data/reference/ReferenceActionADS.h"
#include "data/reference/ReferenceActions.h"
#include "data/reference/ReferenceActionsADS.h"
#include "data/reference/ReferenceRank.h"
#include "data/reference/ReferenceRanks.h"
#include "data/reference/ReferenceRoulette.h"
#include "data/reference/ReferenceRoulettes.h"
#include "data/reference/ReferenceSelectableObject.h"
#include "data/reference/ReferenceTop.h"
#include "data/reference/ReferenceTops.h"
#include "data/reference/ReferenceWeapon.h"
#include "data/reference/ReferenceWeapons.h"
#include "data/departments/ReferenceWorker.h"
#include "data/departments/RoomView.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/ScenePointer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Screen.h"
#include "data/contracts/WeaponClass.h"
#include "data/contracts/WeaponSlot.h"
#include "engine/Fields.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

// Reads by the dictionary route, so members known only to the designer fields keep their defaults.
// The capture lasts until the return and takes in the lines logged about absent keys.
template <class T>
std::shared_ptr<T> FromJson(std::string_view json) {
    const ValueDict dictionary = Json(json);
    LogCapture quiet; // fixtures leave out the keys a case does not need
    return MakeReference<T>(&dictionary);
}

// The keys a basic reference writes, in writing order. Comparisons are between vectors, so a
// changed order fails just like a missing key.
const std::vector<std::string> ReferenceKeys{"id", "order", "type", "icon", "iconComplete", "name", "template"};

// Takes the list by value, so appending leaves the shared constant as it is.
std::vector<std::string> With(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// ---- leaderboards, roulettes, selectable objects ----

TEST(SimpleRecords, ATopNamesItsScoreSourceAndWritesOnlyThat) {
    // A new top already points at gold. It writes just five keys and leaves out the icons, name
    // and template that the other references here write.
    ReferenceTop top;
    EXPECT_EQ(top.ScoreReferenceType(), ReferenceType::Resources);
    EXPECT_EQ(top.ScoreReferenceId(), "resources.gold");
    EXPECT_TRUE(top.SplitByPow());
    EXPECT_FALSE(top.Entered());
    EXPECT_FALSE(top.UpdateOnChange());
    EXPECT_EQ(Keys(top.Serialize()),
              (std::vector<std::string>{"id", "order", "type", "scoreReferenceType", "scoreReferenceId"}));

    auto longs = FromJson<ReferenceTop>(R"({"id": "tops.merges", "scoreReferenceType": 18, "scoreReferenceId": "longs.merges"})");
    EXPECT_EQ(longs->ScoreReferenceType(), ReferenceType::Longs);
    EXPECT_EQ(longs->ScoreReferenceId(), "longs.merges");
    // The designer-only flags keep their defaults through a dictionary.
    EXPECT_TRUE(longs->SplitByPow());
    // Reading an empty dictionary isn't the same as not reading: the absent keys overwrite the
    // constructor's gold source with None and an empty id.
    auto bare = FromJson<ReferenceTop>("{}");
    EXPECT_EQ(bare->ScoreReferenceType(), ReferenceType::None);
    EXPECT_EQ(bare->ScoreReferenceId(), "");
}

TEST(SimpleRecords, ARouletteHoldsItsPricesTimerAndAtMostThreeAdSpins) {
    ReferenceRoulette roulette;
    EXPECT_EQ(roulette.MaxADS(), 3.0);
    // The requirement is the roulette's own timer seen through its interface, not a copy. The cast
    // makes both sides pointers to the same base before they are compared.
    EXPECT_EQ(roulette.Requirement(), static_cast<IRequirement*>(&roulette.ResourceTimer()));
    EXPECT_EQ(Keys(roulette.Serialize()), ReferenceKeys);

    // The prices, the timer and the spin limit arrive only by the designer route. The roulette
    // writes none of them, and one read from a dictionary is back at 3 spins.
    auto designed = FromFields<ReferenceRoulette>(R"({"id": "roulettes.main", "maxADS": 5.0,
        "price": {"id": "prices.spin", "resourceId": "resources.gems", "amount": 20.0},
        "adsPrice": {"id": "prices.spinAds", "placementId": "roulette"},
        "resourceTimer": {"timeResource": "resources.rouletteTime", "seconds": 3600}})");
    EXPECT_EQ(designed->MaxADS(), 5.0);
    EXPECT_EQ(designed->Price()->Id(), "prices.spin");
    EXPECT_EQ(designed->Price()->ResourceId(), "resources.gems");
    EXPECT_EQ(designed->AdsPrice().PlacementId(), "roulette");
    EXPECT_EQ(designed->ResourceTimer().Seconds(), 3600);
    EXPECT_EQ(FromJson<ReferenceRoulette>(R"({"id": "roulettes.main"})")->MaxADS(), 3.0);
}

// The flag is both read and written here, unlike the designer-only members of the roulette. It
// comes after the common keys, and an absent key means false.
TEST(SimpleRecords, ASelectableObjectWritesWhetherItIsTheDefault) {
    auto chosen = FromJson<ReferenceSelectableObject>(R"({"id": "skins.red", "isDefault": true})");
    EXPECT_TRUE(chosen->IsDefault());
    chosen->SetIsDefault(false);
    ValueDict json = chosen->Serialize();
    EXPECT_EQ(Keys(json), With(ReferenceKeys, {"isDefault"}));
    EXPECT_FALSE(FromJson<ReferenceSelectableObject>("{}")->IsDefault());
    EXPECT_EQ(Keys(ReferenceWorker().Serialize()), ReferenceKeys);
}

// ---- weapons ----

TEST(SimpleRecords, AWeaponIsAlsoItsWeaponEntity) {
    // The fields give the class and slot as numbers, 6 for a sniper rifle and 2 for the secondary
    // slot. Both prefab names come from the one "template" text.
    auto weapon = FromFields<ReferenceWeapon>(R"({"id": "weapons.awp", "name": "weapon.awp", "icon": "UI/awp",
        "template": "AWP", "weaponClass": 6, "weaponSlot": 2, "defaultState": true,
        "settings": {"list": []}, "price": {"resourceId": "resources.gold", "amount": 900.0}})");
    // These three values are set in code, after the fields were read, and must be visible through
    // the interface as well.
    weapon->SetSubfolder("Secondary");
    weapon->SetID(17);
    weapon->SetDescription("weapon.awp.description");
    const IWeaponEntity& entity = *weapon;
    EXPECT_EQ(entity.Id(), "weapons.awp");
    EXPECT_EQ(entity.WeaponClass(), WeaponClass::SniperRifle);
    EXPECT_EQ(entity.Slot(), WeaponSlot::Secondary);
    EXPECT_EQ(entity.Subfolder(), "Secondary");
    EXPECT_EQ(entity.PrefabBase(), "AWP");
    EXPECT_EQ(entity.PrefabBattle(), "AWP");
    EXPECT_EQ(entity.ID(), 17);
    EXPECT_EQ(entity.Name(), "weapon.awp");
    EXPECT_EQ(entity.Description(), "weapon.awp.description");
    EXPECT_EQ(entity.Icon(), "UI/awp");
    EXPECT_EQ(entity.ItemType(), UIItemType::None);
    // An empty settings object in the fields still creates one. Without the field the pointer
    // stays null, as the plain weapon below shows.
    EXPECT_NE(weapon->Settings(), nullptr);
    EXPECT_TRUE(weapon->DefaultState());
    EXPECT_EQ(weapon->Price()->ResourceId(), "resources.gold");
    // None of the weapon's own members is written, so a weapon can't be rebuilt from its
    // dictionary alone.
    EXPECT_EQ(Keys(weapon->Serialize()), ReferenceKeys);

    ReferenceWeapon plain;
    EXPECT_EQ(plain.WeaponClass(), WeaponClass::AssaultRifle);
    EXPECT_EQ(plain.Slot(), WeaponSlot::Primary);
    EXPECT_EQ(plain.Settings(), nullptr);
}

// ---- offers ----

TEST(SimpleRecords, AResourceOfferSeenAsAnOfferGivesTheSettablePrice) {
    // This kind has two prices. The one read from the fields is reached through the concrete type,
    // while the base type gives the one handed to SetPrice, which is null until then.
    auto offer = FromFields<ReferenceAction>(R"({"id": "actions.convert",
        "price": {"id": "prices.convert", "resourceId": "resources.gems", "amount": 10.0},
        "reward": {"id": "rewards.convert", "resourceId": "resources.gold", "amount": 1000.0}})");
    ReferenceActionBase& asOffer = *offer;
    EXPECT_EQ(asOffer.Price(), nullptr);
    EXPECT_EQ(offer->Price().Id(), "prices.convert");
    EXPECT_EQ(asOffer.Reward()->Id(), "rewards.convert");
    auto set = std::make_shared<ReferencePriceResource>();
    asOffer.SetPrice(set);
    EXPECT_EQ(asOffer.Price(), set.get());
    // Setting the base price must leave the designed one alone.
    EXPECT_EQ(offer->Price().Id(), "prices.convert");
}

// Unlike the resource offer, an ad offer gives its real price through the base type, so code that
// knows only the base can start the ad.
TEST(SimpleRecords, AnAdOfferGivesItsAdPrice) {
    ReferenceActionADS offer;
    ReferenceActionBase& asOffer = offer;
    EXPECT_EQ(asOffer.Price(), static_cast<IPrice*>(&offer.AdsPrice()));
}

TEST(SimpleRecords, AnOfferWritesItsRewardAndReadsANewOne) {
    auto offer = FromJson<ReferenceActionADS>(R"({"id": "actions.getfreepeoples", "reward":
        {"id": "rewards.people", "type": 5, "resourceType": 18, "resourceId": "longs.people", "amount": 3.0,
         "priceType": "reward.universal", "category": "offers", "discountId": ""}})");
    // Kept to compare addresses later. Reading replaces the reward, so this pointer must not be
    // followed after Deserealize.
    ReferenceRewardUniversal* before = offer->Reward();
    EXPECT_EQ(before->ResourceType(), ReferenceType::Longs);
    EXPECT_EQ(before->Amount(), 3.0);
    ValueDict json = offer->Serialize();
    EXPECT_EQ(Keys(json), With(ReferenceKeys, {"reward"}));
    EXPECT_EQ(json.Find("reward")->AsDict()->Find("priceType")->TextOr(""), "reward.universal");
    offer->Deserealize(&json);
    EXPECT_NE(offer->Reward(), before) << "reading makes a new reward";
    // Writing the new reward gives exactly the dictionary it was read from, so nothing is lost or
    // added on the way.
    EXPECT_EQ(offer->Reward()->Serialize(), *json.Find("reward")->AsDict());
}

TEST_F(PriceWorld, AnAdOfferPaysItsRewardOnlyOnceTheAdWasWatched) {
    ReferenceActionsADS offers;
    auto offer = FromFields<ReferenceActionADS>(R"({"id": "actions.getfreepeoples", "type": 108,
        "price": {"id": "prices.ads", "placementId": "offer", "resourceId": "resources.gold"},
        "reward": {"id": "rewards.gold", "resourceId": "resources.gold", "amount": 5.0}})");
    offers.SetList({offer});
    // Offers are looked up through the container, whereas the records being paid belong to the
    // payer. The raw pointer needs the local list to outlive the lookups.
    container->collections[ReferenceType::Actions] = &offers;

    // The refused ad comes first and leaves the balance at 0, so the watched one can start without
    // a reset.
    for (bool watched : {false, true}) {
        auto* found = ExtensionsBase::GetRef<ReferenceActionBase>(ReferenceType::Actions, "actions.getfreepeoples");
        ASSERT_EQ(found, offer.get());
        IPayer* profile = payer;
        LogCapture quiet;
        // The price passes the ad's outcome to the callback, and the callback pays the reward. Pay
        // returning true means only that the ad has started.
        EXPECT_TRUE(found->Price()->Pay(profile, [found, profile](bool result) {
            if (result) found->Reward()->Pay(profile, nullptr);
        }));
        EXPECT_EQ(Resource("resources.gold").Value(), 0.0) << "nothing before the ad ends";
        ads->Finish(watched);
        EXPECT_EQ(Resource("resources.gold").Value(), watched ? 5.0 : 0.0);
    }
}

TEST(SimpleRecords, AdOffersStoreTheRecordsMergedIntoThem) {
    ReferenceActionsADS offers;
    const ValueDict json = Json(R"({"id": "actions.new", "reward": {}})");
    LogCapture quiet;
    // The dictionary is that of a single offer whose id isn't in the list yet, so the merge has to
    // create it as an ad offer.
    offers.Update(json);
    ASSERT_EQ(offers.List().size(), 1u);
    EXPECT_NE(offers.GetRef<ReferenceActionADS>("actions.new"), nullptr);
}

// ---- ranks ----

TEST(Ranks, ARankOfLevelTwoOrMoreCostsWhatTheLevelFormulaGives) {
    struct Case {
        int64_t level;
        double storedCost;
        double cost;
    };
    for (const Case& c : {Case{1, 500.0, 500.0}, Case{0, 75.0, 75.0}, Case{2, 0.0, 1200.0}, Case{3, 1.0, 4000.0},
                          Case{4, 0.0, 8800.0}, Case{5, 0.0, 16400.0}, Case{7, 5.0, 41300.0},
                          Case{10, 0.0, 118900.0}}) {
        ValueDict json{{"id", Value("ranks.x")}, {"level", Value(c.level)}, {"cost", Value(c.storedCost)}};
        LogCapture quiet;
        auto rank = MakeReference<ReferenceRank>(&json);
        EXPECT_EQ(rank->Cost(), c.cost) << "level " << c.level;
        EXPECT_EQ(rank->Level(), c.level);
    }
    // A rank that was never read is level 1 and has a cost of -1.
    ReferenceRank fresh;
    EXPECT_EQ(fresh.Level(), 1);
    EXPECT_EQ(fresh.Cost(), -1.0);
}

// The category is the one that ranks give to the rewards they read, so rewards built here look
// like loaded ones.
std::shared_ptr<ReferenceRewardUniversal> Universal(const std::string& id, const std::string& resourceId, double amount) {
    auto reward = std::make_shared<ReferenceRewardUniversal>();
    reward->SetId(id);
    reward->SetResourceId(resourceId);
    reward->SetAmount(amount);
    reward->SetCategory("level_up");
    return reward;
}

// Board rewards name no resource and no category. Their type points at the board's collection, and
// the amount says how much to add.
template <class T>
std::shared_ptr<T> BoardReward(const std::string& id, double amount) {
    auto reward = std::make_shared<T>();
    reward->SetId(id);
    reward->SetResourceType(ReferenceType::Slots);
    reward->SetAmount(amount);
    return reward;
}

// The sum of two ranks takes its cost from the right one and its rewards from the left one. The
// cost grows by 1.45: 1200 gives 1740, then 2523, then 3658.35, which is kept as 3658.
TEST(Ranks, TwoDefinedRanksGrowIntoALadderOfCopies) {
    auto first = FromJson<ReferenceRank>(R"({"id": "ranks.001", "level": 1, "cost": 0.0})");
    first->SetRewardResources({Universal("ranks.001.gold", "resources.gold", 100.0)});
    // Has no stored cost; the level formula gives it 1200, from which the costs of the ladder
    // grow.
    auto second = FromJson<ReferenceRank>(R"({"id": "ranks.002", "level": 2})");
    second->SetRewardResources({Universal("ranks.002.gems", "resources.gems", 5.0)});
    second->SetRewardSlot(BoardReward<ReferenceRewardSlot>("ranks.002.slot", 1.0));

    // As the rank service extends a designer list of two.
    std::vector<std::shared_ptr<ReferenceRank>> ladder{first, second};
    for (int i = 0; i < 98; ++i) {
        // Each new rank is made from the two before it, so its rewards come from two levels down.
        // That is why they alternate between odd and even levels.
        std::shared_ptr<ReferenceRank> next = *ladder[i] + *ladder[i + 1];
        // Index i + 2 of the ladder holds level i + 3. The level has to be set on each sum, as the
        // name and id checked below follow it.
        next->SetLevel(i + 3);
        ladder.push_back(next);
    }
    ASSERT_EQ(ladder.size(), 100u);
    std::vector<double> costs;
    for (int i = 2; i < 6; ++i) costs.push_back(ladder[i]->Cost());
    EXPECT_EQ(costs, (std::vector<double>{1740.0, 2523.0, 3658.0, 5304.0}));
    EXPECT_EQ(ladder[39]->Cost(), 1625589544.0);
    EXPECT_EQ(ladder[40]->Cost(), 2357104916.0) << "costs go on past the 32-bit limit";
    // The top cost still fits a signed 64-bit integer, whose limit is about 9.22e18. One more step
    // of 1.45 would pass it.
    EXPECT_EQ(ladder[99]->Cost(), 7817931985568986112.0);
    EXPECT_EQ(ladder[6]->Level(), 7);
    EXPECT_EQ(ladder[6]->Name(), "7");
    EXPECT_EQ(ladder[6]->Id(), "ranks.007");
    // The id puts "00" before the number whatever its width, so level 7 gives 007 but level 100
    // gives 00100.
    EXPECT_EQ(ladder[99]->Id(), "ranks.00100");

    // Odd levels repeat level 1's rewards, even levels level 2's.
    for (int level : {3, 4, 99, 100}) {
        const auto& rewards = ladder[level - 1]->Rewards().List();
        if (level % 2 == 1) {
            ASSERT_EQ(rewards.size(), 1u) << level;
            EXPECT_EQ(rewards[0]->ResourceId(), "resources.gold");
            EXPECT_EQ(rewards[0]->Amount(), 100.0);
        } else {
            ASSERT_EQ(rewards.size(), 2u) << level;
            EXPECT_EQ(rewards[0]->ResourceId(), "resources.gems");
            EXPECT_NE(dynamic_cast<ReferenceRewardSlot*>(rewards[1].get()), nullptr);
        }
    }
}

// A resource reward needs both an id and an amount, so "b" and "c" drop out. A board reward needs
// only an amount: the lane stays without a resource id, while the slot with 0 goes. Resources come
// first, board rewards after them.
TEST(Ranks, TheRewardsListOnlyRewardsThatGiveSomething) {
    ReferenceRank rank;
    rank.SetRewardResources({Universal("a", "resources.gold", 100.0), Universal("b", "", 5.0),
                             Universal("c", "resources.gems", 0.0), Universal("d", "resources.gems", 2.0)});
    rank.SetRewardSpawn(BoardReward<ReferenceRewardSpawn>("spawn", 1.0));
    rank.SetRewardSlot(BoardReward<ReferenceRewardSlot>("slot", 0.0));
    std::vector<std::string> ids;
    for (const auto& reward : rank.Rewards().List()) ids.push_back(reward->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "d", "spawn"}));
    EXPECT_TRUE(rank.Rewards().FullInitialize());
}

// Items are sorted by their tag and merged by id: the second "gold" turns 100 into 150, and a new
// id with amount 0 is dropped. Items tagged as a price or as a plain resource reward are skipped,
// and so is the null.
TEST(Ranks, ReadingRewardsMergesByIdAndMarksBoardRewardsAsLevelUps) {
    auto rank = FromJson<ReferenceRank>(R"({"id": "ranks.003", "level": 3, "rewards": {"type": 5, "items": [
        {"id": "gold", "priceType": "reward.universal", "resourceId": "resources.gold", "amount": 100.0, "category": "designer"},
        {"id": "gold", "priceType": "reward.universal", "resourceId": "resources.gold", "amount": 150.0, "category": "designer"},
        {"id": "gold", "priceType": "reward.universal", "resourceId": "resources.gold", "amount": -5.0},
        {"id": "zero", "priceType": "reward.universal", "resourceId": "resources.gems", "amount": 0.0},
        {"id": "slot", "priceType": "reward.slot", "amount": 1.0},
        {"id": "spawn", "priceType": "reward.spawn", "amount": 2.0},
        {"id": "ignored", "priceType": "price.resource", "resourceId": "resources.gold", "amount": 1.0},
        {"id": "ignored", "priceType": "reward.resource", "resourceId": "resources.gold", "amount": 1.0},
        null]}})");
    const auto& resources = rank->RewardResources();
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0]->Amount(), 150.0);
    // The category from the data, "designer", doesn't survive; an accepted reward is marked as a
    // level-up. The appended negative one isn't marked and stays empty.
    EXPECT_EQ(resources[0]->Category(), "level_up");
    EXPECT_EQ(resources[1]->Amount(), -5.0) << "a negative amount of a known id is appended";
    EXPECT_EQ(resources[1]->Category(), "");
    ASSERT_NE(rank->RewardSlot(), nullptr);
    EXPECT_EQ(rank->RewardSlot()->Category(), "level_up");
    ASSERT_NE(rank->RewardSpawn(), nullptr);
    EXPECT_EQ(rank->RewardSpawn()->Amount(), 2.0);
}

// Absent gold goes to the front of the resources and absent gems to their end, each as an entry
// with amount 0; board rewards follow.
TEST(Ranks, WritingAlwaysShowsGoldAndGems) {
    ReferenceRank rank;
    rank.SetId("ranks.004");
    rank.SetRewardResources({Universal("ranks.004.premium", "resources.premium", 1.0)});
    rank.SetRewardSpawn(BoardReward<ReferenceRewardSpawn>("ranks.004.spawn", 1.0));
    ValueDict json = rank.Serialize();
    EXPECT_EQ(Keys(json), With(ReferenceKeys, {"level", "cost", "rewards"}));
    const ValueDict& list = *json.Find("rewards")->AsDict();
    EXPECT_EQ(list.Find("type")->LongOr(0), 5);
    std::vector<std::string> written;
    for (const Value& item : *list.Find("items")->AsList()) written.push_back(item.AsDict()->Find("id")->TextOr(""));
    EXPECT_EQ(written, (std::vector<std::string>{"ranks.004.rewardResources.gold", "ranks.004.premium",
                                                 "ranks.004.rewardResources.gems", "ranks.004.spawn"}));
    const ValueDict& gold = *list.Find("items")->AsList()->front().AsDict();
    EXPECT_EQ(gold.Find("type")->LongOr(0), 5);
    EXPECT_EQ(gold.Find("resourceType")->LongOr(0), 1);
    EXPECT_EQ(gold.Find("amount")->DoubleOr(-1.0), 0.0);
    // The filler entries carry the plain resource tag, which the reading of ranks skips, so they
    // don't turn into rewards when the dictionary is read again.
    EXPECT_EQ(gold.Find("priceType")->TextOr(""), "reward.resource");

    // With gold and gems both present, no filler is added and the given order is kept.
    rank.SetRewardResources({Universal("g", "resources.gold", 1.0), Universal("h", "resources.gems", 1.0)});
    written.clear();
    // The dictionary gets a name because the loop walks a list inside it. A temporary reached
    // through these calls would be gone before the first step.
    const ValueDict again = rank.Serialize();
    for (const Value& item : *again.Find("rewards")->AsDict()->Find("items")->AsList())
        written.push_back(item.AsDict()->Find("id")->TextOr(""));
    EXPECT_EQ(written, (std::vector<std::string>{"g", "h", "ranks.004.spawn"}));
}

// A single call pays the resource rewards and the board reward, which go to different collections
// of the payer. The board must be registered before that.
TEST_F(PriceWorld, ARankPaysItsRewards) {
    Board board;
    payer->collections[ReferenceType::Slots] = &board;
    ReferenceRank rank;
    rank.SetRewardResources({Universal("ranks.002.gold", "resources.gold", 100.0)});
    rank.SetRewardSlot(BoardReward<ReferenceRewardSlot>("ranks.002.slot", 2.0));
    LogCapture quiet;
    EXPECT_TRUE(rank.Reward(payer));
    EXPECT_EQ(Resource("resources.gold").Value(), 100.0);
    EXPECT_EQ(board.slots, 2);
}

TEST(Ranks, TheRankCollectionReadsRanksWithTheLevelFormula) {
    ReferenceRanks ranks;
    LogCapture quiet;
    const ValueDict json = Json(R"({"type": 103, "items": [{"id": "ranks.001", "level": 1, "cost": 0.0},
                                                           {"id": "ranks.005", "level": 5, "cost": 1.0}]})");
    ranks.Deserealize(&json);
    ASSERT_EQ(ranks.List().size(), 2u);
    // The stored 1.0 gives way to the formula's cost for level 5, so ranks read through the
    // collection follow the same rule as single ones.
    EXPECT_EQ(ranks.GetRef<ReferenceRank>("ranks.005")->Cost(), 16400.0);
    IRank* asRank = ranks.GetRef<ReferenceRank>("ranks.005");
    // The second argument is the current value. This runs before the counter is connected, so it
    // can't add to the count.
    asRank->SetExpa(Clamper(16400.0f, 17000.0f, 28000.0f));
    EXPECT_EQ(asRank->Expa().current, 17000.0f);
    int updates = 0;
    // The connection is held in a local while the event is raised, and one Invoke must reach the
    // handler exactly once.
    Engine::Connection counting = asRank->OnUpdate().Connect([&updates] { ++updates; });
    asRank->OnUpdate().Invoke();
    EXPECT_EQ(updates, 1);
}

// ---- office room view ----

TEST(SimpleRecords, ARoomViewReportsAPressOnItsRoom) {
    Engine::World world;
    Engine::SceneObject* room = world.CreateObject("Room A");
    room->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(4.0f));
    auto* view = room->AddComponent<RoomView>();
    Engine::SceneObject* eye = world.CreateObject("Eye");
    eye->SetLocalPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<Engine::Camera>();
    // One frame is run after the scene is built and before the press, so the new objects have been
    // through a world step.
    world.Step(1.0 / 60.0);
    LogCapture log;
    // The pointer pressed where the camera shows the room: the ray meets its collider.
    const glm::vec2 centre(Engine::UI::Screen::Width() * 0.5f, Engine::UI::Screen::Height() * 0.5f);
    EXPECT_TRUE(Engine::ScenePointer::Press(world, centre));
    // The line names the scene object, not the component, and is written as a warning.
    EXPECT_TRUE(log.Contains("Down on: Room A", LogLevel::Warning));
    EXPECT_EQ(Keys(Engine::WriteFields(*view)),
              (std::vector<std::string>{"states", "doors", "wallsFull", "wallsPart", "workSpaces"}));
}

} // namespace
