// Skins and leader effects: the designer records and their prices, the player records with their
// current item per group, the draws that exclude skins, and what the profile stores.

#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "tests/editions/followers/FollowersFixture.h"

#include <set>

namespace FollowersTest {
namespace {

using Qorv::MABBEX::DataEffectMabbex;
using Qorv::MABBEX::DataObjectMabbex;
using Qorv::MABBEX::DataUnitMabbex;
using Qorv::MABBEX::ObjectGroup;

// SetUp calls Build without a design, so the ids, prices and defaults expected here come from
// FollowersWorld, and a change to its usual design shows up as failed numbers and names. The tests
// reach records by designer id, change them and read the result back from the collections.
class SkinsAndEffects : public FollowersWorld {
protected:
    void SetUp() override { Build(); }
    // Looks the record up again on each call, so a test can ask for the same skin after Restart or
    // Deserealize instead of holding an older pointer. The tests use the result unchecked, so the
    // id has to be in the design.
    DataUnitMabbex* Skin(const std::string& id) { return profile->Units().GetItem<DataUnitMabbex>(id); }
    DataEffectMabbex* Effect(const std::string& id) { return profile->Effects().GetItem<DataEffectMabbex>(id); }
    double Coins() {
        return Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.coins")->Value();
    }
    std::vector<std::string> RefIds(const std::vector<DataObjectMabbex*>& records) {
        std::vector<std::string> out;
        for (auto* r : records) out.push_back(r ? r->ReferenceId() : "<none>");
        return out;
    }
    // Reads the flag of each record rather than asking Units().Current(), which can name just one:
    // two skins left current at once come out as two ids and fail the comparison. The ids follow
    // collection order.
    std::vector<std::string> CurrentSkins() {
        std::vector<std::string> out;
        for (const auto& item : profile->Units().Items())
            if (static_cast<DataUnitMabbex*>(item.get())->IsCurrent()) out.push_back(item->ReferenceId());
        return out;
    }
};

TEST_F(SkinsAndEffects, AFreshProfileHasTheDefaultsCurrentAndRecordsOfFreeIds) {
    ASSERT_NE(profile->Units().Current(), nullptr);
    EXPECT_EQ(profile->Units().Current()->ReferenceId(), "unit.default");
    EXPECT_EQ(CurrentSkins(), (std::vector<std::string>{"unit.default"}));
    EXPECT_EQ(profile->Effects().GetCurrent(ObjectGroup::Recruit)->ReferenceId(), "effect.recruit.a");
    EXPECT_EQ(profile->Effects().GetCurrent(ObjectGroup::Permanent)->ReferenceId(), "effect.permanent.a");
    // A group without a current effect answers nullptr and does not borrow one from another group.
    EXPECT_EQ(profile->Effects().GetCurrent(ObjectGroup::Kill), nullptr);
    std::set<std::string> ids;
    for (const auto& item : profile->Units().Items()) ids.insert(item->Id());
    // A set ignores order and drops repeats, so two of the five skins sharing an id would leave
    // one expected value missing.
    EXPECT_EQ(ids, (std::set<std::string>{"0", "1", "2", "3", "4"}));

    // A stored skin record holds exactly these keys.
    std::vector<std::string> keys;
    for (const auto& [key, value] : Skin("unit.default")->Serialize()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "refId", "type", "value", "show", "bought"}));
}

using NoDefaultSkin = FollowersWorld;

TEST_F(NoDefaultSkin, NoSkinIsCurrent) {
    // Neither skin is marked as default, and Current() must then answer nullptr instead of falling
    // back on the first record.
    Build(R"({"units": {"items": [{"id": "unit.a"}, {"id": "unit.b"}]}})");
    EXPECT_EQ(profile->Units().Current(), nullptr);
}

TEST_F(SkinsAndEffects, APriceAbove0IsNamedAfterItsRecordAndOnlyThatOneCanBeBought) {
    struct Case {
        const char* skin;
        std::string priceId;
        bool canBuy;
    };
    // The price of unit.red is called by the skin's id plus ".price", while unit.free has a price
    // id of another form and cannot be bought. unit.default still has a price object, so Price()
    // can be read for it too.
    for (const Case& c : std::vector<Case>{{"unit.red", "unit.red.price", true},
                                           {"unit.free", "free.price", false},
                                           {"unit.default", "", false}}) {
        SCOPED_TRACE(c.skin);
        Qorv::MABBEX::ReferenceUnitMabbex* reference = Skin(c.skin)->Reference();
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->Price()->Id(), c.priceId);
        EXPECT_EQ(reference->CanBuy(), c.canBuy);
    }
    // The JSON form reads the price the same way.
    const Engine::ValueDict stored = Skin("unit.red")->Reference()->Serialize();
    // Building a second reference from what the first one wrote tests both directions: a key named
    // differently by writer and reader would lose the id or the amount of 100.
    auto copy = Qorv::MakeReference<Qorv::MABBEX::ReferenceUnitMabbex>(&stored);
    EXPECT_EQ(copy->Price()->Id(), "unit.red.price");
    EXPECT_DOUBLE_EQ(copy->Price()->Amount(), 100.0);
}

TEST_F(SkinsAndEffects, BuyingPaysAndLeavesTheBoughtSkinTheOnlyCurrentOne) {
    DataUnitMabbex* red = Skin("unit.red");
    ASSERT_TRUE(red->Buy(profile));
    EXPECT_DOUBLE_EQ(Coins(), 50.0);
    EXPECT_TRUE(red->Bought());
    EXPECT_EQ(CurrentSkins(), (std::vector<std::string>{"unit.red"}));
    EXPECT_TRUE(profile->Units().Changed());

    // 50 coins do not pay 100: nothing changes.
    red->SetCurrent(false);
    // The default skin is made current by hand first, so a refused purchase that still selected
    // unit.red would show in the list below.
    Skin("unit.default")->SetCurrent(true);
    EXPECT_FALSE(red->Buy(profile));
    EXPECT_DOUBLE_EQ(Coins(), 50.0);
    EXPECT_EQ(CurrentSkins(), (std::vector<std::string>{"unit.default"}));
}

TEST_F(SkinsAndEffects, AnObjectIsAvailableWhenOwnedOrItsRequirementIsMet) {
    EXPECT_TRUE(Skin("unit.red")->Available(profile)) << "no requirement";
    // The quest the locked skin waits for is not there.
    EXPECT_FALSE(Skin("unit.locked")->Available(profile));
    // A default-constructed price is enough, because being given the skin is what counts: it
    // becomes available without its quest, and current as well.
    Qorv::ReferencePriceResource gift;
    EXPECT_TRUE(Skin("unit.locked")->Reward(gift, profile));
    EXPECT_TRUE(Skin("unit.locked")->Available(profile));
    EXPECT_EQ(CurrentSkins(), (std::vector<std::string>{"unit.locked"}));
}

TEST_F(SkinsAndEffects, TheCurrentEffectIsChosenPerGroup) {
    profile->Effects().SetCurrent(Effect("effect.permanent.b"));
    EXPECT_EQ(profile->Effects().GetCurrent(ObjectGroup::Permanent)->ReferenceId(), "effect.permanent.b");
    EXPECT_FALSE(Effect("effect.permanent.a")->IsCurrent());
    // Choosing a permanent effect must leave the recruit group alone; a single flag for the whole
    // collection would have cleared this one.
    EXPECT_EQ(profile->Effects().GetCurrent(ObjectGroup::Recruit)->ReferenceId(), "effect.recruit.a");

    // The units collection's own Current holds one skin in all.
    profile->Units().SetCurrent(Skin("unit.red"));
    EXPECT_EQ(CurrentSkins(), (std::vector<std::string>{"unit.red"}));
}

TEST_F(SkinsAndEffects, ItemsOfAGroupComeInReverseCollectionOrder) {
    // The comparison is ordered: a caller that takes the first element of a group gets the effect
    // that stands last in the collection.
    EXPECT_EQ(RefIds(profile->Effects().GetItems(ObjectGroup::Recruit)),
              (std::vector<std::string>{"effect.recruit.b", "effect.recruit.a"}));
    EXPECT_TRUE(profile->Effects().GetItems(ObjectGroup::Victory).empty());
}

TEST_F(SkinsAndEffects, AnEffectWithoutAnIconTakesOneNamedAfterItsId) {
    EXPECT_EQ(Effect("effect.recruit.a")->Reference()->Icon(), "UI/Icons/Effects/effect.recruit.a");
    EXPECT_EQ(Effect("effect.permanent.b")->Reference()->Icon(), "UI/Icons/Own");
    EXPECT_EQ(Effect("effect.permanent.b")->Reference()->EffectId(), 22);
}

TEST_F(SkinsAndEffects, ARandomSkinIsDrawnOnceAmongTheAllowedOnes) {
    const std::vector<const Qorv::Data*> excluded{Skin("unit.neutral"), Skin("unit.default")};
    // Every draw index lands on an allowed skin, in collection order.
    ScriptedRandom random({0, 1, 2});
    std::vector<std::string> drawn;
    // Two of the five skins are excluded, so indices 0 to 2 cover the rest, and each call uses one
    // scripted number. A draw that tried again after hitting an excluded skin would use up more
    // numbers and break the sequence.
    for (int i = 0; i < 3; ++i) drawn.push_back(profile->Units().GetRandom(excluded)->ReferenceId());
    EXPECT_EQ(drawn, (std::vector<std::string>{"unit.red", "unit.free", "unit.locked"}));
}

TEST_F(SkinsAndEffects, WithEverySkinExcludedTheNeutralSkinIsGivenWithOneWarning) {
    std::vector<const Qorv::Data*> all;
    for (const auto& item : profile->Units().Items()) all.push_back(item.get());
    DataUnitMabbex* drawn = profile->Units().GetRandom(all);
    ASSERT_NE(drawn, nullptr);
    // The neutral skin is in the excluded list too, so the fallback overrides the exclusions and a
    // caller can receive a skin it asked to leave out.
    EXPECT_EQ(drawn->ReferenceId(), "unit.neutral");
    EXPECT_EQ(profile->Units().Neutral(), drawn);
    size_t warnings = 0;
    // Counts the warnings of the whole log, those from building the world included, so the usual
    // design has to load without one.
    for (const auto& entry : log.Entries()) warnings += entry.level == Engine::LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(SkinsAndEffects, ChoicesSurviveARestart) {
    ASSERT_TRUE(Skin("unit.red")->Buy(profile));
    Skin("unit.red")->SetShow(true);
    profile->Effects().SetCurrent(Effect("effect.recruit.b"));
    Restart();
    EXPECT_EQ(CurrentSkins(), (std::vector<std::string>{"unit.red"}));
    EXPECT_TRUE(Skin("unit.red")->Bought());
    EXPECT_TRUE(Skin("unit.red")->Show());
    EXPECT_EQ(profile->Effects().GetCurrent(ObjectGroup::Recruit)->ReferenceId(), "effect.recruit.b");
    // No permanent effect was chosen before the restart, so this group still has to come back with
    // its default.
    EXPECT_EQ(profile->Effects().GetCurrent(ObjectGroup::Permanent)->ReferenceId(), "effect.permanent.a");
}

// ---- the profile and the container ----

TEST_F(SkinsAndEffects, TheProfileLoadsTheEditionsCollectionsAfterTheSharedOnes) {
    const std::vector<Qorv::DataCollection*> order = profile->GetCollections();
    ASSERT_EQ(order.size(), 9u);
    // The size check has to stop the test before this line: with fewer than five collections,
    // end() - 5 would lie before the first element.
    const std::vector<Qorv::DataCollection*> edition(order.end() - 5, order.end());
    EXPECT_EQ(edition, (std::vector<Qorv::DataCollection*>{&profile->Units(), &profile->Quests(), &profile->RewardsCounter(),
                                                           &profile->Tops(), &profile->Effects()}));
    EXPECT_EQ(profile->GetDatas(Qorv::ReferenceType::Effects), &profile->Effects());
    EXPECT_EQ(profile->GetDatas(Qorv::ReferenceType::Longs)->ReferenceType(), Qorv::ReferenceType::Longs);
    EXPECT_EQ(profile->GetDatas<Qorv::MABBEX::DataEffectsMabbex>(Qorv::ReferenceType::Units), nullptr)
        << "a collection of another class than asked for";
}

TEST_F(SkinsAndEffects, AWholeProfileDictionaryLoadsAndSavesTheEditionsKeys) {
    Engine::ValueDict skin;
    skin.Set("id", Engine::Value(std::string("7")));
    skin.Set("refId", Engine::Value(std::string("unit.red")));
    skin.Set("type", Engine::Value(int64_t{101}));
    skin.Set("value", Engine::Value(true));
    skin.Set("bought", Engine::Value(true));
    Engine::ValueList items;
    items.push_back(Engine::Value(skin));
    Engine::ValueDict units;
    units.Set("items", Engine::Value(std::move(items)));
    Engine::ValueDict whole;
    whole.Set("units", Engine::Value(units));
    profile->Deserealize(whole);
    EXPECT_TRUE(Skin("unit.red")->Bought());
    // A fresh profile numbers its skins "0" to "4", so finding "7" proves that the record took its
    // id from the dictionary.
    EXPECT_EQ(Skin("unit.red")->Id(), "7");

    // The dictionary held just "units", yet the other four collections must be written as well,
    // each with its "items" list.
    const Engine::ValueDict saved = profile->Serialize();
    for (const char* key : {"units", "quests", "rewardsCounter", "tops", "effects"}) {
        SCOPED_TRACE(key);
        const Engine::Value* value = saved.Find(key);
        ASSERT_TRUE(value && value->AsDict());
        EXPECT_NE(value->AsDict()->Find("items"), nullptr);
    }
}

TEST_F(SkinsAndEffects, TheContainerAnswersItsKindsAndHandsTheOthersToTheBase) {
    // Set first so that the comparison below has a real object on both sides; two null pointers
    // would match and prove nothing.
    container->advertisements = std::make_shared<Qorv::ReferenceActionsADS>();
    EXPECT_EQ(container->GetRefs(Qorv::ReferenceType::Actions), container->advertisements.get());
    EXPECT_EQ(container->GetRefs(Qorv::ReferenceType::Units), container->units.get());
    EXPECT_EQ(container->GetRefs(Qorv::ReferenceType::Effects), container->effects.get());
    EXPECT_EQ(container->GetRefs(Qorv::ReferenceType::Resources), container->resources.get());
    EXPECT_EQ(container->GetRefs(Qorv::ReferenceType::Slots), nullptr);
}

} // namespace
} // namespace FollowersTest
