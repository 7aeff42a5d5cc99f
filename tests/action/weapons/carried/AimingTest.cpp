#include "tests/core/CoreFixture.h"

#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/weapons/aiming/AimMath.h"
#include "action/weapons/aiming/AimingSystemAuto.h"
#include "action/weapons/aiming/AimingSystemManual.h"
#include "action/weapons/aiming/AimingTarget.h"
#include "action/weapons/aiming/AimingTargetsContainer.h"
#include "action/weapons/aiming/AutoAimer.h"
#include "core/bus/MessageParameters.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using QorvTest::BusWatcher;
using QorvTest::TestService;

namespace {

// A point at distance d, a degrees to the right of +z, on the ground plane.
glm::vec3 Ahead(float d, float degrees) {
    const float r = glm::radians(degrees);
    return {d * std::sin(r), 0.0f, d * std::cos(r)};
}

float Yaw(const Engine::SceneObject* object) {
    const float yaw = AimMath::EulerAngles(object->LocalRotation()).y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

// The aim assist: the targets service, a body at the origin facing +z with the camera on it.
class AutoAimerTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        service = Create<AimingTargetsContainer>("Targets");
        body = world.CreateObject("Body");
        camera = world.CreateObject("Camera", body);
        aimer = std::make_unique<AutoAimer>();
        aimer->Init(body, camera);
        Step();
    }

    AimingTarget* Target(const std::string& name, glm::vec3 position) {
        Engine::SceneObject* object = world.CreateObject(name);
        object->SetLocalPosition(position);
        auto* target = object->AddComponent<AimingTarget>();
        Step();
        return target;
    }

    Engine::SceneObject* Wall(glm::vec3 position) {
        Engine::SceneObject* wall = world.CreateObject("Wall");
        wall->SetLocalPosition(position);
        wall->AddComponent<Engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.5f});
        return wall;
    }

    AimingTargetsContainer* service = nullptr;
    Engine::SceneObject* body = nullptr;
    Engine::SceneObject* camera = nullptr;
    std::unique_ptr<AutoAimer> aimer;
};

TEST_F(AutoAimerTest, LocksOnlyFarEnoughAndCloseToTheCentre) {
    struct Case {
        float distance;
        float degrees;
        bool locked;
    };
    for (const Case& c : {Case{9.0f, 0.0f, false}, Case{9.99f, 1.0f, false}, Case{10.0f, 0.0f, true},
                          Case{12.0f, 3.0f, true}, Case{12.0f, -3.9f, true}, Case{12.0f, 4.1f, false},
                          Case{40.0f, 6.0f, false}}) {
        AimingTarget* target = Target("T", Ahead(c.distance, c.degrees));
        aimer->Check();
        EXPECT_EQ(aimer->Target() == target, c.locked) << c.distance << " " << c.degrees;
        EXPECT_EQ(aimer->Active(), c.locked);
        aimer->SetTarget(nullptr);
        world.Destroy(target->Owner());
        Step();
    }
}

TEST_F(AutoAimerTest, TheCandidateNearestTheCentreWinsTheEarlierOnATie) {
    Target("Two", Ahead(20.0f, 2.0f));
    AimingTarget* one = Target("One", Ahead(20.0f, 1.0f));
    // Its mirror image: exactly as far off centre, registered later.
    Target("Twin", Ahead(20.0f, -1.0f));
    aimer->Check();
    EXPECT_EQ(aimer->Target(), one);
}

TEST_F(AutoAimerTest, ATargetBehindAWallIsNotLockedAndALockEndsBehindOne) {
    AimingTarget* target = Target("T", Ahead(20.0f, 1.0f));
    Engine::SceneObject* wall = Wall({0.0f, 0.0f, 10.0f});
    Step();
    aimer->Check();
    EXPECT_EQ(aimer->Target(), nullptr);

    wall->SetLocalPosition({50.0f, 0.0f, 10.0f});
    Engine::Physics::SyncTransforms();
    aimer->Check();
    ASSERT_EQ(aimer->Target(), target);
    aimer->Step(0.0f);
    ASSERT_EQ(aimer->Target(), target);

    wall->SetLocalPosition({0.0f, 0.0f, 10.0f});
    Engine::Physics::SyncTransforms();
    aimer->Step(0.0f);
    EXPECT_EQ(aimer->Target(), nullptr);
    EXPECT_FALSE(aimer->Active());
}

TEST_F(AutoAimerTest, ALockHoldsInsideTheConeAndEndsAtSixDegrees) {
    struct Case {
        float degrees;
        bool kept;
    };
    // Step turns towards the target before it measures: 5 degrees stays under 6, 8 does not.
    for (const Case& c : {Case{5.0f, true}, Case{8.0f, false}}) {
        body->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        AimingTarget* target = Target("T", Ahead(20.0f, 1.0f));
        aimer->Check();
        ASSERT_EQ(aimer->Target(), target);
        target->Owner()->SetLocalPosition(Ahead(20.0f, c.degrees));
        EXPECT_EQ(aimer->Step(0.0f), glm::vec2(0.0f));
        EXPECT_EQ(aimer->Target() == target, c.kept) << c.degrees;
        // The body turned towards it about up only; the camera keeps no yaw of its own.
        EXPECT_GT(Yaw(body), 0.0f);
        EXPECT_NEAR(Yaw(camera), 0.0f, 1e-3f);
        aimer->SetTarget(nullptr);
        world.Destroy(target->Owner());
        Step();
    }
}

TEST_F(AutoAimerTest, WhileLockedCheckLooksNoFurtherAndADeadTargetEndsTheLock) {
    AimingTarget* target = Target("T", Ahead(20.0f, 3.0f));
    bool told = false;
    Engine::Connection telling = target->OnDestroyEvent().Connect([&told] { told = true; });
    aimer->Check();
    ASSERT_EQ(aimer->Target(), target);
    Target("Better", Ahead(20.0f, 0.0f));
    aimer->Check();
    EXPECT_EQ(aimer->Target(), target);

    // The unit died: its hit points send through the target.
    target->Send();
    EXPECT_TRUE(told);
    EXPECT_EQ(aimer->Target(), nullptr);
    EXPECT_FALSE(aimer->Active());

    // A destroyed target ends its lock too, and keeps its own callback.
    aimer->Check();
    AimingTarget* better = static_cast<AimingTarget*>(aimer->Target());
    ASSERT_NE(better, nullptr);
    world.Destroy(better->Owner());
    Step();
    EXPECT_EQ(aimer->Target(), nullptr);
    EXPECT_FALSE(aimer->Active());
}

TEST_F(AutoAimerTest, AimersOnOneTargetEachHearItsEnd) {
    AimingTarget* target = Target("T", Ahead(20.0f, 0.0f));
    AutoAimer second;
    second.Init(body, camera);
    aimer->Check();
    second.Check();
    ASSERT_EQ(aimer->Target(), target);
    ASSERT_EQ(second.Target(), target);

    // The first lets go after the second locked on: with one callback that aimers chain and
    // restore, this put back the callback from before the second, and the second never heard.
    aimer->SetTarget(nullptr);
    target->Send();
    EXPECT_EQ(second.Target(), nullptr);
    EXPECT_FALSE(second.Active());

    // An aimer that goes leaves nothing behind on the target.
    {
        AutoAimer brief;
        brief.Init(body, camera);
        brief.Check();
        ASSERT_EQ(brief.Target(), target);
        EXPECT_EQ(target->OnDestroyEvent().Count(), 1u);
    }
    EXPECT_TRUE(target->OnDestroyEvent().Empty());
    target->Send();
}

TEST_F(AutoAimerTest, ATargetWithoutTheServiceStaysUnregistered) {
    world.Destroy(service->Owner());
    Step();
    AimingTarget* target = Target("T", Ahead(20.0f, 0.0f));
    EXPECT_EQ(target->Transform(), target->Owner());
    aimer->Check();
    EXPECT_EQ(aimer->Target(), nullptr);
}

// The turret's aiming: a body at the origin facing +z and its turret, which turns.
class AimingSystemTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        body = world.CreateObject("Body");
        turret = world.CreateObject("Turret", body);
        system = turret->AddComponent<AimingSystemAuto>();
        system->Init(body);
        system->AddSubscriber(&weapon);
        target = world.CreateObject("Target");
        Step();
    }
    void TearDown() override { system->RemoveSubscriber(&weapon); }

    /// The targets the weapon was told, in order ("-" for none).
    std::vector<std::string> Told() const {
        std::vector<std::string> out;
        for (const auto& r : weapon.received) {
            if (r.message != Message::Targetting) continue;
            auto* object = ExtensionMethods::Get<Engine::SceneObject*>(r.parameters, 0);
            out.push_back(object ? object->Name() : "-");
        }
        return out;
    }

    Engine::SceneObject* body = nullptr;
    Engine::SceneObject* turret = nullptr;
    Engine::SceneObject* target = nullptr;
    AimingSystemAuto* system = nullptr;
    BusWatcher weapon{"Weapon"};
};

TEST_F(AimingSystemTest, ATargetInsideThirtyDegreesIsAimedAtAndToldOnce) {
    target->SetLocalPosition(Ahead(10.0f, 29.0f) + glm::vec3(0.0f, 3.0f, 0.0f));
    system->Reaction(Message::Targetting, {target});
    Step(120);
    EXPECT_NEAR(Yaw(turret), 29.0f, 0.5f);
    // Only the turn about up is kept, though the target stands higher.
    EXPECT_NEAR(AimMath::EulerAngles(turret->LocalRotation()).x, 0.0f, 1e-3f);
    EXPECT_EQ(Told(), (std::vector<std::string>{"Target"}));

    // Out of the cone: back to rest, and the weapon is told there is none.
    target->SetLocalPosition(Ahead(10.0f, 31.0f));
    Step(120);
    EXPECT_NEAR(Yaw(turret), 0.0f, 0.5f);
    EXPECT_EQ(Told(), (std::vector<std::string>{"Target", "-"}));
}

TEST_F(AimingSystemTest, ATargetOutsideTheConeIsNeverAnnounced) {
    turret->SetLocalRotation(AimMath::FromEuler({0.0f, 20.0f, 0.0f}));
    target->SetLocalPosition(Ahead(10.0f, -31.0f));
    system->Reaction(Message::Targetting, {target});
    Step(120);
    EXPECT_NEAR(Yaw(turret), 0.0f, 0.5f);
    EXPECT_TRUE(Told().empty());
}

TEST_F(AimingSystemTest, ATargetWhereTheBodyStandsLeavesTheTurretAsItIs) {
    turret->SetLocalRotation(AimMath::FromEuler({0.0f, 15.0f, 0.0f}));
    system->Reaction(Message::Targetting, {target});
    Step(30);
    EXPECT_NEAR(Yaw(turret), 15.0f, 1e-3f);
    EXPECT_TRUE(Told().empty());
}

TEST_F(AimingSystemTest, DeathStopsTheTurretAndRespawnStartsIt) {
    target->SetLocalPosition(Ahead(10.0f, 20.0f));
    system->Reaction(Message::Targetting, {target});
    system->Reaction(Message::Destroy, {});
    Step(30);
    EXPECT_FALSE(system->Enabled());
    EXPECT_NEAR(Yaw(turret), 0.0f, 1e-3f);
    system->Reaction(Message::Respawn, {});
    Step(120);
    EXPECT_NEAR(Yaw(turret), 20.0f, 0.5f);
}

TEST(AimingSystemManualTest, TheInputAxesTurnThePart) {
    Engine::LogCapture log;
    Engine::World world;
    auto* input = world.CreateObject("Input")->AddComponent<TestService>(StaticType::Input);
    Engine::SceneObject* part = world.CreateObject("Gun");
    auto* system = part->AddComponent<AimingSystemManual>();
    system->obj.Reset(part);
    world.Step(1.0 / 60.0);

    input->Event(Message::Axis, {Axis::Horizontal, 1.0f});
    input->Event(Message::Axis, {Axis::Vertical, 1.0f});
    // Axes it does not follow, and the dictionary form, change nothing.
    input->Event(Message::Axis, {Axis::Mouse_X, 5.0f});
    AxisDictionary axes{{0, 9.0f}};
    input->Event(Message::Axis, {&axes});
    EXPECT_EQ(system->axisInput, glm::vec3(-1.0f, 0.0f, -1.0f));
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);
    const glm::vec3 facing = AimMath::Forward(part->Rotation());
    EXPECT_NEAR(facing.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(facing.z, -std::sqrt(0.5f), 1e-3f);

    world.Destroy(part);
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(input->Subscribers().empty());
}

} // namespace
