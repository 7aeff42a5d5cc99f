// Recruiting and attacking: the follow-point rings, walkers taken by the action sphere, steals
// between bands by size and shield, kills of lone leaders with their counters and messages, the
// attack sphere's pause after an attack, and what it does with gifts, bonuses and crashables.

#include "action/units/bots/AI.h"
#include "action/units/controllers/PController.h"
#include "action/weapons/contracts/ICrashable.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/bus/SubscriberSender.h"
#include "core/contracts/IVibrationSystem.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/settings/Clamper.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/units/Attacker.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/Fields.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "tests/editions/followers/FollowersFixture.h"

#include <cmath>

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::BOTS::AI;
using Qorv::MABBEX::Attacker;
using Qorv::MABBEX::PlayerMabbex;
using Qorv::MABBEX::Recruiter;

// Takes the vibration system's place in the registry through its StaticType and keeps each
// requested length in call order, so a test can compare the whole sequence or look at the last
// entries.
class RecordingVibration : public Qorv::StaticBehaviour, public Qorv::IVibrationSystem {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::VibrationSystem; }
    void Vibrate(int64_t milliseconds) override { made.push_back(milliseconds); }
    std::vector<int64_t> made;
};

// A crashable thing with hit points; the damage it takes is recorded.
class StandInCrashable : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::ICrashable {
public:
    std::string Description() const override { return "crashable"; }
    void SetDescription(const std::string&) override {}
    int Id() const override { return -1; }
    void SetId(int) override {}
    std::string Name() const override { return "crashable"; }
    Qorv::Clamper* HP() override { return &hp; }
    // Notes who struck, then subtracts the damage as it arrives. Nothing is clamped and Death is
    // not called, so the tests see exactly the amount the attack sphere worked out.
    void GetDamage(int performer, float damage, glm::vec3) override {
        performers.push_back(performer);
        hp.current -= damage;
    }
    void Death() override {}
    void Restore() override {}

    // Starts full, with 30 as the current value. The band's size is weighed against this number,
    // so a band of 30 does no damage and a band of 31 does.
    Qorv::Clamper hp{0.0f, 30.0f, 30.0f};
    std::vector<int> performers;
};

// Length along the ground; height is ignored.
float Flat(glm::vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

class Recruiting : public RoundWorld {
protected:
    void SetUp() override {
        // The base has to run first, because it makes the world in which the two recorders are
        // created.
        RoundWorld::SetUp();
        dispatcher = world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        vibration = world->CreateObject("Vibration")->AddComponent<RecordingVibration>();
    }
    // The stored counter behind an id. Its value may carry over between tests, so the tests read
    // it first and check the difference; only the session counters are compared with fixed
    // numbers.
    Qorv::DataLong* Long(const std::string& id) { return Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id); }
    static Qorv::ColliderInfo* InfoOf(AI* brain) { return brain->UnitObject()->GetComponent<Qorv::ColliderInfo>(); }
    static Qorv::ColliderInfo* InfoOf(PlayerMabbex* band) { return band->Owner()->GetComponent<Qorv::ColliderInfo>(); }
    static Recruiter* RecruiterOf(PlayerMabbex* band) { return band->Owner()->GetComponentInChildren<Recruiter>(true); }
    // Null when the unit's attacker is of another type. Touch dereferences the result at once, so
    // it may only be given units that carry an Attacker.
    static Attacker* AttackerOf(Qorv::ColliderInfo* info) { return dynamic_cast<Attacker*>(info->Attacker()); }

    /// A band of a size (leader included), its first shield over; a rival's leader has a main brain.
    PlayerMabbex* BandOf(int team, int size, glm::vec3 at = glm::vec3(0.0f)) {
        PlayerMabbex* band = Leader(team, at);
        // The player's leader is left without a brain here. The test of the player's own death
        // depends on that when it finds a brain on the leader afterwards.
        if (team != 0) {
            auto* controller = dynamic_cast<Qorv::PController*>(InfoOf(band)->PController());
            auto brain = std::make_unique<AI>(band->Owner());
            // Set before the hand-over, since brain is empty after the move.
            brain->SetMain(true);
            controller->AdoptAI(std::move(brain));
        }
        // Counts from 1 because the leader is already a member: size 4 recruits three walkers and
        // size 1 none. The walkers start at the leader's own place.
        for (int i = 1; i < size; ++i) RecruiterOf(band)->SetMine(InfoOf(Walker(at)), false);
        // Only two frames pass here, so the new members are still in their pause after joining. A
        // test that wants them to attack first waits 0.25 s.
        Step(2);
        // With the shield up the band could be neither robbed nor killed. Tests about shields
        // raise it again themselves.
        band->SetShield(false);
        return band;
    }
    /// The unit of info touches other with its attack sphere.
    static void Touch(Qorv::ColliderInfo* info, Qorv::ColliderInfo* other) { AttackerOf(info)->OnTouchEnter(*other->Collider()); }
    // Counts over the whole record of the user interface, so the number grows through a test.
    // Requests for other pages, such as Respawn, are left out.
    size_t Banners() const {
        size_t n = 0;
        for (const auto& r : ui->received)
            if (r.message == Message::RequestPage && Qorv::ExtensionMethods::Get<Qorv::Page>(r.parameters, 0) == Qorv::Page::BattleInfo) ++n;
        return n;
    }

    RecordingDispatcher* dispatcher = nullptr;
    RecordingVibration* vibration = nullptr;
};

// 37 calls fill the first three rings (8 + 12 + 16 = 36) and put one point, index 36, into the
// fourth. No unit takes a point, so none is reused.
TEST_F(Recruiting, FollowPointsFillRingsOf8_12_16FromThreeMetresOutEachPushedBack) {
    // A fixed seed makes every run draw the same random numbers.
    Engine::Random::Seed(7);
    PlayerMabbex* band = Leader(0);
    Recruiter* recruiter = RecruiterOf(band);
    std::vector<Engine::SceneObject*> made;
    for (int i = 0; i < 37; ++i) made.push_back(recruiter->NextPosition());
    ASSERT_EQ(recruiter->Positions(), made) << "a point not taken is not free: each call makes a new one";
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i]->Name(), std::to_string(i));
        EXPECT_EQ(made[i]->Parent()->Name(), "Points_Root");
        const glm::vec3 at = made[i]->LocalPosition();
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        EXPECT_GE(Flat(at), 3.0f - 1e-4f);
        // Ring r stands 1.5 r out around a centre pushed back 0.75 (r - 1), unless held at 3 m.
        const int ring = i < 8 ? 1 : i < 20 ? 2 : i < 36 ? 3 : 4;
        // Adding 0.75 (r - 1) to z undoes the push back, so the length is measured from the ring's
        // own centre. For ring 3 the centre is at z = -1.5 and the radius is 4.5.
        const float around = Flat(at + glm::vec3(0.0f, 0.0f, 0.75f * static_cast<float>(ring - 1)));
        // A point lying exactly 3 m out may have been moved there from its ring, so the radius is
        // checked for the others only. Ring 1, with a radius of 1.5, lies wholly inside 3 m and is
        // always held.
        if (std::abs(Flat(at) - 3.0f) > 1e-4f) {
            EXPECT_NEAR(around, 1.5f * static_cast<float>(ring), 1e-4f);
        }
        // Ring 3 comes nearest in front, at 4.5 - 1.5 = 3 m, and ring 4 at 6 - 2.25 = 3.75 m.
        // Neither needs holding, so the radius must fit without the exception above.
        if (ring >= 3) {
            EXPECT_NEAR(around, 1.5f * static_cast<float>(ring), 1e-4f) << "rings from the third never reach 3 m";
        }
    }
}

// Giving out a point and taking it are two steps: NextPosition only offers one, and SetMine takes
// it off the free list. Removing a member puts its point back on that list.
TEST_F(Recruiting, AFreedPointIsGivenToTheNextUnitOnceAndOnlyTheRecruitersOwnAreTaken) {
    PlayerMabbex* band = BandOf(0, 4);
    PlayerMabbex* rival = BandOf(1, 2, {30, 0, 0});
    Recruiter* recruiter = RecruiterOf(band);
    ASSERT_EQ(recruiter->TakenPoints(), 3);
    std::vector<AI*> members = band->Members();
    // Kept before the member leaves, as the checks below compare against this very point.
    Engine::SceneObject* freed = members[1]->MainTarget();
    band->Remove(members[1]);
    recruiter->Remove(freed); // again: listed once
    // A point of another band's recruiter must not enter this free list, or two bands would share
    // it.
    recruiter->Remove(rival->Members()[0]->MainTarget());
    EXPECT_EQ(recruiter->FreePositions(), std::vector<Engine::SceneObject*>{freed});
    EXPECT_EQ(recruiter->NextPosition(), freed);
    EXPECT_EQ(recruiter->NextPosition(), freed) << "it stays free until a unit takes it";

    AI* walker = Walker();
    EXPECT_EQ(recruiter->SetMine(InfoOf(walker), false), freed);
    EXPECT_TRUE(recruiter->FreePositions().empty());
    // Still the three points made for the band of 4: the walker took the freed one instead of a
    // new one. The next recruit finds none free and gets a new point, named by its index, 3.
    EXPECT_EQ(recruiter->Positions().size(), 3u);
    EXPECT_EQ(recruiter->SetMine(InfoOf(Walker()), false)->Name(), "3");
    ExpectNoErrorLines();
}

TEST_F(Recruiting, TheActionSphereTakesFreeWalkersOnlyAndDressesThemForTheBand) {
    PlayerMabbex* band = BandOf(0, 1);
    PlayerMabbex* rival = BandOf(2, 2, {30, 0, 0});
    Recruiter* recruiter = RecruiterOf(band);
    const int64_t recruits = Long("longs.recruits")->Value();
    AI* walker = Walker({2, 0, 0});
    // SetMine returns the follow point the unit was given, or null when it refuses the unit. The
    // refusals further down are read from that null.
    Engine::SceneObject* point = recruiter->SetMine(InfoOf(walker), false);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(walker->Owner(), InfoOf(band)->PController());
    EXPECT_FALSE(walker->Main());
    EXPECT_EQ(walker->MainTarget(), point);
    ASSERT_NE(walker->GetBehaviour(Qorv::AIStatus::Calmness), nullptr);
    EXPECT_EQ(walker->GetBehaviour(Qorv::AIStatus::Calmness)->Count(), 1u) << "one endless follow of the point";
    EXPECT_EQ(InfoOf(walker)->PController()->Team(), 0);
    EXPECT_EQ(InfoOf(walker)->Owner()->Layer(), Engine::LayerMask::NameToLayer("PlayerUnit"));
    Attacker* attacker = AttackerOf(InfoOf(walker));
    EXPECT_EQ(attacker->Owner()->Layer(), Engine::LayerMask::NameToLayer("Player_0"));
    EXPECT_EQ(attacker->GetRecruiter(), recruiter);
    EXPECT_EQ(attacker->GetOwner(), InfoOf(band)->PController());
    // Joining stamps the current time on the attack sphere, which starts the pause before the
    // recruit may attack. No frame runs in between, so the two times agree.
    EXPECT_FLOAT_EQ(attacker->DelayTime(), static_cast<float>(Engine::Time::Now()));
    EXPECT_EQ(band->Count(), 2);
    EXPECT_EQ(Long("longs.recruits")->Value(), recruits + 1);
    EXPECT_EQ(Long("longs.recruits.session")->Value(), 1);
    // A single entry: the player's band of 1 recruited nobody while it was built, and the rival's
    // recruit caused no vibration.
    EXPECT_EQ(vibration->made, std::vector<int64_t>{45});

    // Through the action sphere: neither a member of another band nor a leader.
    EXPECT_EQ(recruiter->SetMine(InfoOf(rival->Members()[0]), false), nullptr);
    EXPECT_EQ(recruiter->SetMine(InfoOf(rival), false), nullptr);
    EXPECT_EQ(recruiter->SetMine(InfoOf(walker), false), nullptr) << "its own member";
    // The refused attempts must leave the rival's band as it was.
    EXPECT_EQ(rival->Count(), 2);

    // A rival's recruit is dressed and layered for its own team.
    AI* other = Walker({30, 0, 0});
    ASSERT_NE(RecruiterOf(rival)->SetMine(InfoOf(other), false), nullptr);
    EXPECT_EQ(InfoOf(other)->Owner()->Layer(), Engine::LayerMask::NameToLayer("Unit"));
    EXPECT_EQ(AttackerOf(InfoOf(other))->Owner()->Layer(), Engine::LayerMask::NameToLayer("Player_2"));
    EXPECT_EQ(Long("longs.recruits")->Value(), recruits + 1) << "only the player's band counts";
    ExpectNoErrorLines();
}

TEST_F(Recruiting, AMemberIsStolenOnlyByAStrictlyLargerBandWhileItsBandIsUnshielded) {
    struct Case {
        int thief;
        int victim;
        bool shielded;
        bool taken;
    };
    // Sizes include the leader. Equal bands take nothing from each other, one unit more is enough,
    // and a shield holds even against 9 to 5.
    const Case cases[] = {{5, 5, false, false}, {6, 5, false, true}, {4, 5, false, false}, {9, 5, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.thief << " against " << c.victim << (c.shielded ? " shielded" : ""));
        PlayerMabbex* thief = BandOf(0, c.thief);
        PlayerMabbex* victim = BandOf(3, c.victim, {20, 0, 0});
        victim->SetShield(c.shielded);
        // Read anew for each case, because the counter keeps the steals of the cases before.
        const int64_t steals = Long("longs.steals")->Value();
        // Outlasts the pause of 0.2 s that began when the members joined; otherwise each contact
        // would be refused whatever the sizes.
        Seconds(0.25);
        AI* target = victim->Members()[0];
        Touch(InfoOf(thief->Members()[0]), InfoOf(target));
        EXPECT_EQ(victim->Count(), c.taken ? c.victim - 1 : c.victim);
        EXPECT_EQ(thief->Count(), c.taken ? c.thief + 1 : c.thief);
        EXPECT_EQ(target->Owner(), InfoOf(c.taken ? thief : victim)->PController());
        EXPECT_EQ(Long("longs.steals")->Value(), steals + (c.taken ? 1 : 0));
        EXPECT_DOUBLE_EQ(thief->Stat("steal"), c.taken ? 1.0 : 0.0);
        EXPECT_TRUE(dispatcher->spawned.empty()) << "a steal brings no walkers";
        // The next case builds teams 0 and 3 again, so both bands must be gone by then. The member
        // lists are still read after their leaders are passed to Destroy, so the loops have to
        // stay ahead of Step. A stolen member is by now in the thief's list only.
        world->Destroy(thief->Owner());
        world->Destroy(victim->Owner());
        for (AI* member : thief->Members()) world->Destroy(member->UnitObject());
        for (AI* member : victim->Members()) world->Destroy(member->UnitObject());
        Step();
    }
    ExpectNoErrorLines();
}

TEST_F(Recruiting, ALoneRivalLeaderDiesOnlyUnderAMemberOfAnotherBand) {
    PlayerMabbex* band = BandOf(0, 3);
    PlayerMabbex* rival = BandOf(4, 1, {20, 0, 2});
    const int64_t kills = Long("longs.kills")->Value();
    Seconds(0.25);

    // The player's leader and a band that is shielded or not yet started take nothing.
    Touch(InfoOf(band), InfoOf(rival));
    rival->SetShield(true);
    Touch(InfoOf(band->Members()[0]), InfoOf(rival));
    EXPECT_FALSE(rival->IsDead());
    rival->SetShield(false);
    EXPECT_EQ(Banners(), 0u);

    // This member has made no contact so far, so no pause from an earlier attempt can hide the
    // kill.
    Touch(InfoOf(band->Members()[1]), InfoOf(rival));
    ASSERT_TRUE(rival->IsDead());
    EXPECT_EQ(RecruiterOf(band)->Kills(), 1);
    EXPECT_DOUBLE_EQ(band->Stat("kills"), 1.0);
    EXPECT_EQ(Long("longs.kills")->Value(), kills + 1);
    EXPECT_EQ(Long("longs.kills.session")->Value(), 1);
    ASSERT_EQ(dispatcher->spawned.size(), 1u);
    EXPECT_EQ(dispatcher->spawned[0], std::make_pair(glm::vec3(20, 0, 2), -1)) << "the kill bonus of walkers at its place";
    EXPECT_EQ(Banners(), 1u);
    ASSERT_NE(ui->Last(Message::Kills), nullptr);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<int32_t>(*ui->Last(Message::Kills), 0), 1);
    EXPECT_TRUE(log.Contains("Death:"));
    // Guards the index below: with fewer than two entries the unsigned subtraction would wrap
    // round.
    ASSERT_GE(vibration->made.size(), 2u);
    // The two recruits made while building the band vibrated as well, so the kill is looked up
    // from the end of the list and not by comparing all of it.
    EXPECT_EQ(vibration->made[vibration->made.size() - 2], 700) << "the kill, then the recruit of its leader";

    // The dead leader walks on as a member of the killer; a second contact cannot kill it again.
    AI* dead = dynamic_cast<AI*>(InfoOf(rival)->PController()->AI());
    EXPECT_EQ(dead->Owner(), InfoOf(band)->PController());
    EXPECT_FALSE(dead->Main());
    // Three members before the kill, and the dead leader as the fourth.
    EXPECT_EQ(band->Count(), 4);
    EXPECT_EQ(RecruiterOf(rival)->SetMine(InfoOf(Walker()), false), nullptr) << "a dead band's recruiter takes nobody";
    EXPECT_EQ(RecruiterOf(band)->Kills(), 1);
    ExpectNoErrorLines();
}

TEST_F(Recruiting, ThePlayersLoneLeaderKilledByARivalLeaderJoinsItAndTheRespawnPageOpens) {
    PlayerMabbex* band = BandOf(0, 1);
    PlayerMabbex* rival = BandOf(5, 3, {30, 0, 0});
    Seconds(0.25);
    // Here the attacker is a leader. A rival's leader can kill this way, while the contact of the
    // player's own leader in the test before did nothing.
    Touch(InfoOf(rival), InfoOf(band));
    ASSERT_TRUE(band->IsDead());
    auto* controller = dynamic_cast<Qorv::PController*>(InfoOf(band)->PController());
    auto* brain = dynamic_cast<AI*>(controller->AI());
    ASSERT_NE(brain, nullptr) << "the leader has a brain now";
    EXPECT_EQ(brain->Owner(), InfoOf(rival)->PController());
    EXPECT_EQ(rival->Count(), 4);
    EXPECT_EQ(controller->Team(), 5);
    const auto* page = ui->Last(Message::RequestPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::Page>(*page, 0), Qorv::Page::Respawn);
    EXPECT_EQ(Banners(), 0u) << "no kill banner over the player's own death";
    // Only the player's death is felt; the rival's recruiting, including that of the dead leader,
    // adds no entry.
    EXPECT_EQ(vibration->made, std::vector<int64_t>{1000});
    EXPECT_EQ(RecruiterOf(rival)->Kills(), 1);
    ExpectNoErrorLines();
}

TEST_F(Recruiting, AUnitThatJustAttackedOrChangedBandWaitsAFifthOfASecond) {
    PlayerMabbex* band = BandOf(0, 2);
    AI* member = band->Members()[0];
    AI* first = Walker({40, 0, 0});
    AI* second = Walker({40, 0, 5});
    Touch(InfoOf(member), InfoOf(first));
    EXPECT_EQ(first->Owner(), nullptr) << "the member joined the band two frames ago";
    Seconds(0.25);
    Touch(InfoOf(member), InfoOf(first));
    EXPECT_EQ(first->Owner(), InfoOf(band)->PController());
    Seconds(0.1);
    Touch(InfoOf(member), InfoOf(second));
    EXPECT_EQ(second->Owner(), nullptr);
    // 0.1 + 0.15 = 0.25 s since the first walker was taken, which is past the 0.2 s. The refused
    // contact at 0.1 s must not have restarted the pause, or only 0.15 s would count now.
    Seconds(0.15);
    Touch(InfoOf(member), InfoOf(second));
    EXPECT_EQ(second->Owner(), InfoOf(band)->PController());

    // A free walker's sphere, and the leader's sphere against a free walker, take nobody.
    AI* third = Walker({40, 0, 10});
    Seconds(0.25);
    Touch(InfoOf(third), InfoOf(Walker()));
    Touch(InfoOf(band), InfoOf(third));
    EXPECT_EQ(third->Owner(), nullptr);
    // The band of 2 and the walkers first and second; third stayed free.
    EXPECT_EQ(band->Count(), 4);
    ExpectNoErrorLines();
}

TEST_F(Recruiting, ACrashableWeakerThanTheBandLosesATenthOfItsHitPointsAContact) {
    Engine::SceneObject* box = world->CreateObject("Box");
    // Far from the band at the origin, so the contacts are the ones the test makes with Touch.
    box->SetPosition({50, 0, 0});
    Engine::SphereCollider::AddTrigger(*box, glm::vec3(0.0f), 1.0f);
    auto* crashable = box->AddComponent<StandInCrashable>();
    auto* info = box->AddComponent<Qorv::ColliderInfo>();
    Engine::ValueDict fields;
    // Sets the flag by reading it as a field, the way stored data would, and IsCrash confirms it
    // before any contact is made.
    fields["isCrash"] = Engine::Value(true);
    Engine::ReadFields(*info, fields);
    Step();
    ASSERT_TRUE(info->IsCrash());

    PlayerMabbex* band = BandOf(0, 30);
    Seconds(0.25);
    Touch(InfoOf(band), info);
    EXPECT_FLOAT_EQ(crashable->hp.current, 30.0f) << "a band of 30 does not break 30 hit points";
    // The 31st unit makes the band larger than the 30 hit points, so the same contact now does
    // damage.
    RecruiterOf(band)->SetMine(InfoOf(Walker()), false);
    Touch(InfoOf(band), info);
    EXPECT_FLOAT_EQ(crashable->hp.current, 27.0f);
    Touch(InfoOf(band->Members()[0]), info);
    // The tenth is taken from what is left and not from the full 30: 30 - 3 = 27, then 27 - 2.7 =
    // 24.3.
    EXPECT_FLOAT_EQ(crashable->hp.current, 24.3f) << "a member's contact counts too";
    // Two entries for three contacts: the refused one delivered no damage at all, not even zero.
    EXPECT_EQ(crashable->performers, (std::vector<int>{-1, -1}));
    ExpectNoErrorLines();
}

} // namespace
} // namespace FollowersTest
