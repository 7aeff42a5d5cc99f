// A round headless on a small test map: the player's display group becomes its band, equipped
// for the round; the leader walks through a speed bonus and a shield bonus, both begin and end on
// time, and the followers walk with it on their follow points.

#include "action/units/bots/AI.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/AIStatus.h"
#include "action/units/controllers/PController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "content/ObjectTemplate.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "tests/editions/followers/FollowersFixture.h"

#include <cmath>

namespace FollowersTest {
namespace {

using Qorv::BOTS::AI;
using Qorv::MABBEX::PlayerMabbex;

class HeadlessRound : public RoundWorld {
protected:
    void SetUp() override {
        RoundWorld::SetUp();
        auto map = Qorv::ObjectTemplate::Load("mabbex/Maps/test_map");
        ASSERT_NE(map, nullptr);
        Engine::SceneObject* made = map->Instantiate(*world);
        respawns->point.Reset(made->Find("Spawn"));
        Step();
    }

    /// The display group becomes the player's band: the leader is equipped as the band, each
    /// follower as a walker the band's action sphere takes in, which walks to its follow point.
    PlayerMabbex* StartRound() {
        manager->SetCurrent(Skin("unit.default"));
        std::vector<Qorv::ColliderInfo*> group = manager->Group();
        Engine::SceneObject* leader = group.front()->Owner();
        manager->PrepareToBattle(leader, "unit.default", true, 0);
        Step();
        auto* band = leader->GetComponent<PlayerMabbex>();
        auto* recruiter = leader->GetComponentInChildren<Qorv::MABBEX::Recruiter>();
        for (size_t i = 1; i < group.size(); ++i) {
            Engine::SceneObject* unit = group[i]->Owner();
            auto* own = dynamic_cast<Qorv::PController*>(manager->PrepareToBattle(unit, "unit.default", false, -1));
            auto brain = std::make_unique<AI>(unit);
            AI* member = brain.get();
            own->AdoptAI(std::move(brain));
            member->SetAttackDistance(0.5f);
            EXPECT_NE(recruiter->SetMine(group[i], false), nullptr);
            members.push_back(member);
        }
        return band;
    }

    /// The largest distance of a member from its follow point, along the ground.
    float Spread() const {
        float worst = 0.0f;
        for (AI* member : members) {
            const glm::vec3 d = member->UnitObject()->Position() - member->MainTarget()->Position();
            worst = std::max(worst, std::sqrt(d.x * d.x + d.z * d.z));
        }
        return worst;
    }

    std::vector<AI*> members;
};

TEST_F(HeadlessRound, TheBandWalksThroughTwoBonusesThatRunTheirTimeAndItsFollowersKeepTheirPoints) {
    PlayerMabbex* band = StartRound();
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->Count(), 9);
    Qorv::ColliderInfo* leader = band->Owner()->GetComponent<Qorv::ColliderInfo>();
    Qorv::IUnitController* controller = leader->PController();
    EXPECT_EQ(manager->Current(), controller);
    Step(60); // the followers come to their points
    EXPECT_LT(Spread(), 1.5f);

    // Forward (+z) through the speed bonus 10 m on and the shield bonus 40 m on.
    controller->SetAxis(0.0f, 1.0f);
    double speedFrom = -1, speedTo = -1, shieldTaken = -1, shieldEnds = -1, seconds = 0;
    float worstWhileRunning = 0.0f;
    Engine::SceneObject* shieldBonus = nullptr;
    for (Engine::SceneObject* root : world->Roots())
        if (Engine::SceneObject* found = root->Find("Bonus shield")) shieldBonus = found;
    ASSERT_NE(shieldBonus, nullptr);
    Engine::Ref<Engine::SceneObject> shieldOnGround(shieldBonus);
    for (int frame = 0; frame < 60 * 15; ++frame) {
        Step();
        seconds += Frame;
        if (frame == 60 * 4) controller->SetAxis(0.0f, 0.0f); // stops some 60 m on
        const float speed = controller->Speed();
        if (speedFrom < 0 && speed == 20.0f) speedFrom = seconds;
        if (speedFrom >= 0 && speedTo < 0 && speed == 10.0f) speedTo = seconds;
        if (shieldTaken < 0 && !shieldOnGround.Get()) shieldTaken = seconds;
        if (shieldTaken >= 0 && shieldEnds < 0 && !band->Shield()) shieldEnds = seconds;
        if (frame > 60 && frame < 60 * 4) worstWhileRunning = std::max(worstWhileRunning, Spread());
    }
    ASSERT_GT(speedFrom, 0.0) << "the speed bonus was taken";
    ASSERT_GT(speedTo, 0.0);
    EXPECT_NEAR(speedTo - speedFrom, 10.0, 0.1);
    ASSERT_GT(shieldTaken, 0.0) << "the shield bonus was taken";
    ASSERT_GT(shieldEnds, 0.0);
    // The first shield of the band would have ended at second 10; taken again it runs 10 s more.
    EXPECT_GT(shieldEnds, 10.5);
    EXPECT_NEAR(shieldEnds - shieldTaken, 10.0, 0.1);
    EXPECT_GT(band->Owner()->Position().z, 45.0f);
    EXPECT_DOUBLE_EQ(band->Stat("bonus"), 3.0) << "the first shield and the two taken";

    // The followers walked with the leader on their points around it, and stand on them now.
    EXPECT_LT(worstWhileRunning, 2.0f);
    EXPECT_LT(Spread(), 1.5f);
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 offset = members[i]->MainTarget()->LocalPosition();
        EXPECT_GE(std::sqrt(offset.x * offset.x + offset.z * offset.z), Qorv::MABBEX::Recruiter::MinPointDistance - 1e-4f);
    }
    ExpectNoErrorLines();
}

} // namespace
} // namespace FollowersTest
