// Pick-ups: what each bonus kind does when a leader takes it, the timed bonuses' begin, end and
// restart on the band, and skin gifts on the ground.

#include "action/units/contracts/IUnitController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/followers/bonuses/BonusMabbex.h"
#include "editions/followers/bonuses/BonusMagnet.h"
#include "editions/followers/bonuses/BonusPlus10.h"
#include "editions/followers/bonuses/BonusRadius.h"
#include "editions/followers/bonuses/BonusReward.h"
#include "editions/followers/bonuses/BonusSpeed.h"
#include "editions/followers/bonuses/BonusUniversal.h"
#include "editions/followers/bonuses/DataUnitGift.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"
#include "editions/followers/bonuses/UnitGift.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/editions/followers/FollowersFixture.h"

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::MABBEX::BonusMabbex;
using Qorv::MABBEX::PlayerMabbex;

// Lays bonuses and skin gifts in a running round, hands them to a band and reads back what changed
// on the band or in the player's records. A bonus gets the taker's collider info through Get,
// while a gift is first filled by Init from a record and then told whether the player took it.
// Timed bonuses live on the band itself, so Seconds moves them toward their end and a second take
// meets the logic the first one started. SetUp has to finish before a test reads the band, since
// it creates the leader and waits out its starting shield.
class Bonuses : public RoundWorld {
protected:
    void SetUp() override {
        RoundWorld::SetUp();
        dispatcher = world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        band = Leader(0);
        // With the starting shield still up, the shield case would pass without a pick-up. That
        // shield has already been counted in the band's "bonus" statistic, so two takes later read
        // 3 and not 2.
        Seconds(10.5); // past the first shield
    }
    // The type string has to match the logic the band looks up, such as "speed"; kinds that start
    // no timed logic use "none". Effect 40 is a marker the take can be recognised by. Get destroys
    // the object, so each take needs a newly laid bonus.
    template <class T>
    T* Lay(const std::string& type, glm::vec3 at = {5, 0, 5}) {
        Engine::SceneObject* object = world->CreateObject("Bonus " + type);
        object->SetPosition(at);
        T* bonus = object->AddComponent<T>();
        bonus->type = type;
        bonus->getEffect = 40;
        return bonus;
    }
    Qorv::ColliderInfo* Info(PlayerMabbex* of) { return of->Owner()->GetComponent<Qorv::ColliderInfo>(); }
    float Speed(PlayerMabbex* of) { return Info(of)->PController()->Speed(); }
    float Radius(PlayerMabbex* of) { return of->Owner()->GetComponentInChildren<Qorv::MABBEX::Recruiter>()->Radius(); }
    double Coins() {
        return Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.coins")->Value();
    }

    RecordingDispatcher* dispatcher = nullptr;
    PlayerMabbex* band = nullptr;
};

// The cases share one band and earlier timed bonuses are still running when later ones are taken,
// so their order matters. The magnet reads 24 although the radius bonus has just set 16: the later
// start sets the sphere.
TEST_F(Bonuses, EveryKindIsTakenOffTheGroundAndDoesItsOwnStep) {
    struct Case {
        const char* name;
        std::function<BonusMabbex*()> lay;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"speed", [&] { return Lay<Qorv::MABBEX::BonusSpeed>("speed"); }, [&] { EXPECT_FLOAT_EQ(Speed(band), 20.0f); }},
        {"radius", [&] { return Lay<Qorv::MABBEX::BonusRadius>("radius"); }, [&] { EXPECT_FLOAT_EQ(Radius(band), 16.0f); }},
        {"magnet", [&] { return Lay<Qorv::MABBEX::BonusMagnet>("magnet"); }, [&] { EXPECT_FLOAT_EQ(Radius(band), 24.0f); }},
        {"shield", [&] { return Lay<Qorv::MABBEX::BonusUniversal>("shield"); }, [&] { EXPECT_TRUE(band->Shield()); }},
        {"x2", [&] { return Lay<Qorv::MABBEX::BonusUniversal>("x2"); }, [&] { EXPECT_EQ(band->CountRecruit(), 2); }},
        {"plus 10",
         [&] { return Lay<Qorv::MABBEX::BonusPlus10>("none", {7, 0, 3}); },
         [&] {
             // The bonus lies at (7, 0, 3) and not at Lay's default place, so the match proves
             // that the ten recruits are asked for where this bonus lay.
             ASSERT_EQ(dispatcher->spawned.size(), 1u);
             EXPECT_EQ(dispatcher->spawned[0], std::make_pair(glm::vec3(7, 0, 3), 10));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusMabbex* bonus = c.lay();
        Engine::SceneObject* object = bonus->Owner();
        // The size before the take is the index of the first effect the take plays. Starting a
        // bonus may add more behind it, so only that entry is compared.
        const size_t effectsBefore = effects->played.size();
        bonus->Get(Info(band));
        EXPECT_TRUE(object->IsDestroying());
        ASSERT_GT(effects->played.size(), effectsBefore);
        EXPECT_EQ(effects->played[effectsBefore], 40) << "the take's effect where it lay";
        Step();
        c.check();
    }
    ExpectNoErrorLines();
}

TEST_F(Bonuses, ARewardBonusPaysThePlayerOnly) {
    // Builds a new bonus worth 25 coins per call. The rival takes one first and the balance must
    // stay put, then the player's take must add exactly 25.
    auto lay = [&] {
        auto* bonus = Lay<Qorv::MABBEX::BonusReward>("none");
        Engine::ValueDict reward;
        reward.Set("resourceType", Engine::Value(int64_t{1}));
        reward.Set("resourceId", Engine::Value(std::string("resources.coins")));
        reward.Set("amount", Engine::Value(25.0));
        bonus->reward = Qorv::MakeReference<Qorv::ReferenceRewardUniversal>(&reward);
        return bonus;
    };
    const double before = Coins();
    PlayerMabbex* rival = Leader(2, {30, 0, 0});
    lay()->Get(Info(rival));
    EXPECT_DOUBLE_EQ(Coins(), before);
    lay()->Get(Info(band));
    EXPECT_DOUBLE_EQ(Coins(), before + 25.0);
}

// The second take comes at second 6, so a full ten seconds end at 16. Still fast at 15.5 rules out
// an end at 10 from the first take, and slow at 16.5 rules out the two times adding up to 20.
TEST_F(Bonuses, ASpeedBonusTakenAgainRunsItsFullTimeFromTheSecondTake) {
    Lay<Qorv::MABBEX::BonusSpeed>("speed")->Get(Info(band));
    Seconds(6.0);
    EXPECT_FLOAT_EQ(Speed(band), 20.0f);
    Lay<Qorv::MABBEX::BonusSpeed>("speed")->Get(Info(band));
    Seconds(9.5);
    EXPECT_FLOAT_EQ(Speed(band), 20.0f) << "second 15.5";
    EXPECT_TRUE(band->Bonus("speed")->Active());
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Speed(band), 10.0f) << "second 16.5";
    EXPECT_FALSE(band->Bonus("speed")->Active());
    EXPECT_DOUBLE_EQ(band->Stat("bonus"), 3.0) << "the first shield and two takes";
}

// Both kinds work on the same sphere. The magnet, taken first, ends about ten seconds in and sets
// the radius to 8, although the radius bonus taken at second 4 still counts as active. Whoever
// changes the end step changes this result too.
TEST_F(Bonuses, TheFirstOfTwoRadiusBonusesToEndPutsTheSphereBack) {
    Lay<Qorv::MABBEX::BonusMagnet>("magnet")->Get(Info(band));
    Seconds(4.0);
    EXPECT_FLOAT_EQ(Radius(band), 24.0f);
    Lay<Qorv::MABBEX::BonusRadius>("radius")->Get(Info(band));
    Step(2);
    EXPECT_FLOAT_EQ(Radius(band), 16.0f);
    Seconds(6.5);
    EXPECT_FLOAT_EQ(Radius(band), 8.0f) << "the magnet ended";
    EXPECT_TRUE(band->Bonus("radius")->Active());
}

TEST_F(Bonuses, ARunningBonusShowsItsEffectOnceAndTheHudHearsOfEachStart) {
    Engine::SceneObject* model = Info(band)->Model();
    Engine::SceneObject* glow = model->FindChild("BonusEffect");
    // The last parameter is the effect id, 77 here, which is counted among the played effects
    // below.
    const Qorv::MessageParameters parameters(10.0f, 20.0f, 10.0f, int32_t{77});
    band->StartBonus("speed", parameters);
    Step();
    EXPECT_TRUE(glow->ActiveSelf());
    ASSERT_EQ(model->FindChild("VFX")->Children().size(), 1u);
    Engine::SceneObject* effect = model->FindChild("VFX")->Children()[0];
    // A start while the bonus runs must find the effect object that is already there. At the end
    // that object is switched off and not destroyed, as the same pointer is still read after the
    // 10.5 seconds.
    band->StartBonus("speed", parameters);
    EXPECT_EQ(model->FindChild("VFX")->Children().size(), 1u) << "no second effect object";
    EXPECT_EQ(std::count(effects->played.begin(), effects->played.end(), 77), 1);
    const Qorv::MessageParameters* shown = ui->Last(Message::BattleInformation);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::MABBEX::TimeBonusLogic*>(*shown, 0), band->Bonus("speed"));
    Seconds(10.5);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(Bonuses, StopEndsTheRoutineWithoutTheEndStepAndAnUnknownTypeStartsNothing) {
    band->StartBonus("x2", Qorv::MessageParameters(10.0f));
    Step();
    EXPECT_EQ(band->CountRecruit(), 2);
    // Stop drops the routine before its end step, so the doubled recruit count stays at 2 even 12
    // seconds later, past the ten it was given.
    band->Bonus("x2")->Stop(Info(band));
    Seconds(12.0);
    EXPECT_EQ(band->CountRecruit(), 2) << "no end step";

    // Both numbers are read after the x2 start, so a change could only come from the unknown type,
    // which must neither count as a bonus nor reach the HUD.
    const double bonusStat = band->Stat("bonus");
    const size_t told = ui->Count(Message::BattleInformation);
    band->StartBonus("teleport", Qorv::MessageParameters(10.0f));
    EXPECT_EQ(band->Bonus("teleport"), nullptr);
    EXPECT_DOUBLE_EQ(band->Stat("bonus"), bonusStat);
    EXPECT_EQ(ui->Count(Message::BattleInformation), told);
}

TEST_F(Bonuses, ADestroyedBandsBonusesStopWithoutEnding) {
    Lay<Qorv::MABBEX::BonusSpeed>("speed")->Get(Info(band));
    Step();
    Qorv::MABBEX::TimeBonusLogic* speed = band->Bonus("speed");
    ASSERT_TRUE(speed->Active());
    world->Destroy(band->Owner());
    // Eleven seconds pass the moment the speed bonus would have ended. With its band gone, an end
    // step that still ran would have nothing to work on, and the check is that no error is logged.
    Seconds(11.0);
    ExpectNoErrorLines();
}

class Gifts : public Bonuses {
protected:
    // Builds the two forms a gift can have: one mesh with a podium label for its kind, or
    // ready-made variants of which one is switched on. Labels and variants start inactive, so an
    // active one after Init was chosen by Init.
    Qorv::MABBEX::UnitGift* Gift(bool withFilter) {
        Engine::SceneObject* object = world->CreateObject("Gift");
        auto* gift = object->AddComponent<Qorv::MABBEX::UnitGift>();
        if (withFilter) {
            gift->filter.Reset(object->AddComponent<Engine::MeshFilter>());
            gift->renderer.Reset(object->AddComponent<Engine::MeshRenderer>());
            Engine::SceneObject* podium = world->CreateObject("Podium", object);
            for (const char* label : {"label_usual", "label_rare"}) world->CreateObject(label, podium)->SetActive(false);
        } else {
            for (const char* look : {"A", "B"}) {
                Engine::SceneObject* variant = world->CreateObject(look, object);
                variant->SetActive(false);
                gift->variants.emplace_back(variant);
            }
        }
        return gift;
    }
    Qorv::DataLong* Counter() { return Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, "longs.gifts"); }
};

TEST_F(Gifts, AGiftShowsItsSkinOnThePodiumOfItsKind) {
    Qorv::MABBEX::DataUnitGift record;
    record.dataLongId = "longs.gifts";
    record.dataUnitId = "unit.red";
    Qorv::MABBEX::UnitGift* gift = Gift(true);
    gift->Init(record);
    EXPECT_EQ(gift->Owner()->Name(), "gift[longs.gifts]");
    EXPECT_EQ(gift->filter.Get()->SharedMesh(), Skin("unit.red")->Reference()->MeshNA());
    EXPECT_EQ(gift->renderer.Get()->SharedMaterial(), Skin("unit.red")->Reference()->Material());
    EXPECT_TRUE(gift->Owner()->Find("Podium/label_rare")->ActiveSelf());
    EXPECT_FALSE(gift->Owner()->Find("Podium/label_usual")->ActiveSelf());

    // A record looks its skin up once: another skin needs another record.
    Qorv::MABBEX::DataUnitGift plainSkin;
    plainSkin.dataLongId = "longs.gifts";
    plainSkin.dataUnitId = "unit.default";
    Qorv::MABBEX::UnitGift* usual = Gift(true);
    usual->Init(plainSkin);
    EXPECT_TRUE(usual->Owner()->Find("Podium/label_usual")->ActiveSelf());

    // The scripted draw of 1 picks the second variant, B. It has to exist before Init, where the
    // choice is made.
    ScriptedRandom random({1});
    Qorv::MABBEX::UnitGift* plain = Gift(false);
    plain->Init(plainSkin);
    EXPECT_FALSE(plain->variants[0].Get()->ActiveSelf());
    EXPECT_TRUE(plain->variants[1].Get()->ActiveSelf());
}

TEST_F(Gifts, OnlyThePlayersLeaderRaisesTheCounterAndIsCongratulated) {
    Qorv::MABBEX::DataUnitGift record;
    record.dataLongId = "longs.gifts";
    record.dataUnitId = "unit.red";
    Qorv::MABBEX::UnitGift* rivals = Gift(true);
    rivals->Init(record);
    // A rival's take still removes the gift from the ground, but leaves the counter at 0 and opens
    // no page.
    rivals->Get(false);
    EXPECT_FALSE(rivals->Owner()->ActiveSelf());
    EXPECT_EQ(Counter()->Value(), 0);
    EXPECT_EQ(ui->Count(Message::RequestPage), 0u);

    Qorv::MABBEX::UnitGift* mine = Gift(true);
    mine->Init(record);
    mine->Get(true);
    EXPECT_EQ(Counter()->Value(), 1);
    const Qorv::MessageParameters* page = ui->Last(Message::RequestPage);
    ASSERT_NE(page, nullptr);
    // The index counts among parameters of the asked type, so the page, the text and the colour
    // are each number 0 of their own kind.
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::Page>(*page, 0), Qorv::Page::Congratulation);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<std::string>(*page, 0), "Gifts 1/3");
    EXPECT_EQ(Qorv::ExtensionMethods::Get<glm::vec4>(*page, 0), glm::vec4(1.0f));
}

} // namespace
} // namespace FollowersTest
