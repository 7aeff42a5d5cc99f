// The first-person hands: the weapon model's controller and hand offset taken over, hand triggers
// by name, and a reload played by the hands' clip, whose events move the magazine and the bolt,
// the weapon between the hands, and report the end of the reload. Also the hands that show only
// while a weapon is prepared and used.

#include "tests/action/units/animator/RigDoubles.h"
#include "tests/action/units/models/ModelsFixture.h"

#include "action/units/animator/AnimatorHands.h"
#include "action/units/animator/HandsAnimator.h"
#include "action/units/animator/HandsAnimatorEvents.h"
#include "action/units/animator/HandsController.h"
#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/HandsAnimationType.h"
#include "action/units/models/ModelWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using Engine::LogLevel;
using Qorv::HandsAnimationType;
using Qorv::Message;
using Qorv::ExtensionMethods::Get;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; }

class HandsTest : public QorvModelsTest::ModelsFixture {
protected:
    HandsTest() {
        hands = world.CreateObject("Hands");
        animator = hands->AddComponent<Engine::Animator>();
        handsAnimator = hands->AddComponent<Qorv::HandsAnimator>();
        hands->AddComponent<Qorv::HandsAnimatorEvents>()->handsAnimator = handsAnimator;
        for (const char* name : {"Model", "CagePoint", "BoltPoint", "Right", "Left"}) {
            Engine::SceneObject* part = world.CreateObject(name);
            part->SetParent(hands);
        }
        hands->FindChild("Left")->SetPosition(glm::vec3(-0.3f, 0.0f, 0.4f));
        hands->FindChild("Right")->SetPosition(glm::vec3(0.3f, 0.0f, 0.4f));
        handsAnimator->animator = animator;
        handsAnimator->model = hands->FindChild("Model");
        handsAnimator->cagePoint = hands->FindChild("CagePoint");
        handsAnimator->boltPoint = hands->FindChild("BoltPoint");
        handsAnimator->rightPoint = hands->FindChild("Right");
        handsAnimator->leftPoint = hands->FindChild("Left");
        handsAnimator->AddSubscriber(&heard);

        weapon = Load("Models/Weapons/Rifles/TestRifle.json")->GetComponent<Qorv::ModelWeapon>();
        weapon->SetParent(hands->FindChild("Right"), Qorv::ModelPointType::FirstPerson);
        Step();
    }
    Engine::SceneObject* Part(const char* path) const { return weapon->Owner()->Find(path); }
    // Runs frames until the seconds have passed.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    Engine::SceneObject* hands = nullptr;
    Engine::Animator* animator = nullptr;
    Qorv::HandsAnimator* handsAnimator = nullptr;
    Qorv::ModelWeapon* weapon = nullptr;
    QorvTest::BusWatcher heard;
};

TEST_F(HandsTest, TheHandsTakeTheWeaponsControllerAndHandOffset) {
    handsAnimator->Reaction(Message::ModelInstantiated, {static_cast<Qorv::IModel*>(weapon)});
    EXPECT_EQ(handsAnimator->WeaponModel(), weapon);
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->Controller()->Name(), "Hands");
    Engine::SceneObject* carrier = hands->FindChild("Model");
    EXPECT_TRUE(Near(carrier->LocalPosition(), glm::vec3(0.05f, -0.1f, 0.2f)));
    const glm::quat yaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(std::abs(glm::dot(carrier->LocalRotation(), yaw)), 1.0f, 1e-5);

    // A weapon without a controller (and without modules): it becomes the weapon of the steps, the
    // hands keep their controller and pose, and the steps do nothing.
    auto* plain = Load("Models/Units/Primary/Rifle.json")->GetComponent<Qorv::ModelWeapon>();
    handsAnimator->Reaction(Message::ModelInstantiated, {static_cast<Qorv::IModel*>(plain)});
    EXPECT_EQ(handsAnimator->WeaponModel(), plain);
    EXPECT_EQ(animator->Controller()->Name(), "Hands");
    EXPECT_TRUE(Near(carrier->LocalPosition(), glm::vec3(0.05f, -0.1f, 0.2f)));
    handsAnimator->GetCage();
    handsAnimator->DropCage();
    handsAnimator->GetBolt();
    handsAnimator->SetCage();
    EXPECT_EQ(hands->FindChild("CagePoint")->ChildCount(), 0u);

    // Triggers are the hand types' names, None included; a request without one is a reload.
    struct Row {
        Qorv::MessageParameters request;
        const char* trigger;
    };
    const Row rows[] = {{{HandsAnimationType::None}, "None"}, {{HandsAnimationType::Take}, "Take"}, {{}, "Reload"}};
    for (const Row& row : rows) {
        handsAnimator->Reaction(Message::AnimationRequest, row.request);
        EXPECT_TRUE(animator->GetTrigger(row.trigger)) << row.trigger;
    }
}

TEST_F(HandsTest, AReloadMovesTheMagazineAndBoltThroughTheHandsAndReportsItsEnd) {
    handsAnimator->Reaction(Message::ModelInstantiated, {static_cast<Qorv::IModel*>(weapon)});
    Engine::SceneObject* mag = Part("MagHome/Mag");
    Engine::SceneObject* bolt = Part("BoltHome/Bolt");
    const glm::vec3 boltWorld = bolt->Position();
    handsAnimator->Reaction(Message::AnimationRequest, {HandsAnimationType::Reload});
    Step(); // the state machine enters the reload

    Run(0.15); // GetCage: the magazine is in the hand, at the hand pattern's place
    EXPECT_EQ(mag->Parent(), hands->FindChild("CagePoint"));
    EXPECT_TRUE(Near(hands->FindChild("CagePoint")->LocalPosition(), glm::vec3(0.01f, 0.02f, 0.03f)));
    EXPECT_TRUE(Near(mag->LocalPosition(), glm::vec3(0.0f)));
    Run(0.1); // GetBolt: the bolt point went to the bolt, and the bolt into it
    EXPECT_EQ(bolt->Parent(), hands->FindChild("BoltPoint"));
    EXPECT_TRUE(Near(bolt->Position(), boltWorld));
    const glm::vec3 weaponWorld = weapon->Owner()->Position();
    Run(0.1); // ToLeftHand: in the left hand, where it was
    EXPECT_EQ(weapon->Owner()->Parent(), hands->FindChild("Left"));
    EXPECT_TRUE(Near(weapon->Owner()->Position(), weaponWorld));
    Run(0.1); // PlayWeaponAnimation("Shot") on the weapon's own state machine
    EXPECT_TRUE(weapon->Animator()->GetTrigger("Shot"));
    EXPECT_EQ(heard.Count(Message::AnimationResponse), 0u);

    Run(0.3); // EndReload
    ASSERT_EQ(heard.Count(Message::AnimationResponse), 1u);
    EXPECT_EQ(Get<Qorv::AnimationType>(heard.received.back().parameters, 0), Qorv::AnimationType::Reload);
    EXPECT_EQ(weapon->Owner()->Parent(), hands->FindChild("Right"));
    EXPECT_TRUE(Near(weapon->Owner()->LocalPosition(), glm::vec3(0.1f, 0.2f, 0.3f))) << "the first-person pose";
    EXPECT_EQ(mag->Parent(), Part("MagHome"));
    EXPECT_EQ(bolt->Parent(), Part("BoltHome"));
    for (const char* line : {"Get Bolt: Hands", "To Left Hand: Hands", "PlayWeaponAnimation: Shot", "Start reload: Hands",
                             "End reload: Hands"})
        EXPECT_TRUE(log.Contains(line, LogLevel::Info)) << line;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "every clip event found its step";
}

TEST_F(HandsTest, AnEmptyReloadDropsTheMagazineAndPutsANewOneBack) {
    handsAnimator->Reaction(Message::ModelInstantiated, {static_cast<Qorv::IModel*>(weapon)});
    Engine::SceneObject* mag = Part("MagHome/Mag");
    handsAnimator->Reaction(Message::AnimationRequest, {HandsAnimationType::ReloadEmpty});
    Step();
    Run(0.25); // GetCage, DropCage
    EXPECT_NE(mag->GetComponent<Engine::Rigidbody>(), nullptr) << "it falls";
    Run(0.4); // SetCage
    EXPECT_EQ(mag->GetComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_EQ(mag->Parent(), Part("MagHome"));
    EXPECT_TRUE(Near(mag->LocalPosition(), glm::vec3(0.0f)));
}

TEST_F(HandsTest, TheHandsControllerBuildsTheHandsIntoTheRig) {
    Engine::SceneObject* rig = world.CreateObject("Rig");
    rig->SetActive(false);
    auto* controller = rig->AddComponent<Qorv::HandsController>();
    controller->point = rig;
    controller->path = "Models/Hands/TestHands";
    rig->SetActive(true);
    Step();
    ASSERT_NE(controller->Hands(), nullptr);
    EXPECT_EQ(controller->Hands()->Parent(), rig);
    EXPECT_EQ(controller->Hands()->Name(), "TestHands");

    auto* missing = world.CreateObject("Other")->AddComponent<Qorv::HandsController>();
    Step();
    EXPECT_EQ(missing->Hands(), nullptr);
    EXPECT_TRUE(log.Contains("Models/Hands/HandsMilitary", LogLevel::Error));
}

// ---- hands shown while a weapon is used ----

TEST_F(HandsTest, UseShowsTheHandsBrieflyAndTheFirstPulseHidesThem) {
    Engine::SceneObject* shown = world.CreateObject("ShownHands");
    auto* rig = shown->AddComponent<Engine::Animator>();
    rig->SetController(QorvAnimatorTest::RigController({{"State", "Int"}}));
    auto* hands = shown->AddComponent<Qorv::ANIMATOR::AnimatorHands>();
    hands->animator = rig;
    Step();
    EXPECT_FALSE(shown->ActiveSelf()) << "hidden from the start";
    hands->Reaction(Message::WeaponPrepared, {});
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(rig->GetInteger("State"), 1);
    hands->Reaction(Message::WeaponUsed, {});
    EXPECT_EQ(rig->GetInteger("State"), 2);
    Run(0.3);
    hands->Reaction(Message::WeaponUsed, {});
    Run(0.25); // 0.55 s after the first use: its idle
    EXPECT_EQ(rig->GetInteger("State"), 0);
    EXPECT_TRUE(shown->ActiveSelf());
    Run(0.5); // the first pulse hides them, the second is cut short
    EXPECT_FALSE(shown->ActiveSelf());
    hands->Reaction(Message::WeaponPrepared, {});
    Run(1.0);
    EXPECT_EQ(rig->GetInteger("State"), 1) << "the second use's pulse never comes back";
    EXPECT_TRUE(shown->ActiveSelf());
}

} // namespace
