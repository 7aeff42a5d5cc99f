// The IK binding: each IK pass puts the hands on the model's grips while IK is on and takes the
// weights away while it is off; a reload lets go of the left hand for three seconds; a model
// announced without IK elements keeps the ones in use; elements go with their model.

#include "tests/action/units/animator/RigDoubles.h"
#include "tests/action/units/models/ModelsFixture.h"

#include "action/units/contracts/HandsAnimationType.h"
#include "action/units/models/IKController.h"
#include "action/units/models/ModelWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarIKGoal.h"

#include <gtest/gtest.h>

namespace {

using Engine::AvatarIKGoal;
using Qorv::Message;

class IKControllerTest : public QorvModelsTest::ModelsFixture {
protected:
    IKControllerTest() {
        unit = world.CreateObject("Unit");
        unit->SetActive(false);
        animator = unit->AddComponent<Engine::Animator>();
        animator->SetController(QorvAnimatorTest::RigController({}));
        ik = unit->AddComponent<Qorv::IKController>();
        ik->ikActive = true;
        rifle = Load("Models/Weapons/Rifles/TestRifle.json", unit)->GetComponent<Qorv::ModelWeapon>();
        rifle->Owner()->SetPosition(glm::vec3(1.0f, 1.0f, 1.0f));
        unit->SetActive(true);
        Step(); // started, and one IK pass at the end of the frame
    }
    float Weight(AvatarIKGoal goal) const { return animator->GetIKPositionWeight(goal); }

    Engine::SceneObject* unit = nullptr;
    Engine::Animator* animator = nullptr;
    Qorv::IKController* ik = nullptr;
    Qorv::ModelWeapon* rifle = nullptr;
};

TEST_F(IKControllerTest, EachPassPutsTheHandsOnTheGripsWhileIKIsOn) {
    EXPECT_EQ(ik->Elements().size(), 3u) << "the third-person elements of the model";
    EXPECT_EQ(Weight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), rifle->Owner()->Find("LeftGrip")->Position());
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), rifle->Owner()->Find("RightGrip")->Position());
    EXPECT_EQ(Weight(AvatarIKGoal::LeftFoot), 0.0f) << "an element without a target is skipped";
    // The grips move with the weapon: the next pass follows.
    rifle->Owner()->SetPosition(glm::vec3(2.0f, 1.0f, 1.0f));
    Step();
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), rifle->Owner()->Find("LeftGrip")->Position());

    ik->ikActive = false;
    Step();
    for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
        EXPECT_EQ(Weight(goal), 0.0f);
        EXPECT_EQ(animator->GetIKRotationWeight(goal), 0.0f);
    }
}

TEST_F(IKControllerTest, AReloadLetsGoOfTheLeftHandForThreeSeconds) {
    // A request without a hand type reads as Reload too; other hand types do nothing.
    ik->Reaction(Message::AnimationRequest, {Qorv::HandsAnimationType::Fire});
    Step();
    EXPECT_EQ(Weight(AvatarIKGoal::LeftHand), 1.0f);
    ik->Reaction(Message::AnimationRequest, {});
    Step();
    EXPECT_EQ(Weight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 1.0f);
    Step(60 * 3 - 5);
    EXPECT_EQ(Weight(AvatarIKGoal::LeftHand), 0.0f);
    Step(10);
    EXPECT_EQ(Weight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_TRUE(log.Contains("AnimationRequest"));
}

TEST_F(IKControllerTest, ElementsComeFromAnnouncedModelsThatHaveThemAndGoWithTheirModel) {
    auto* plain = Load("Models/Units/Primary/Rifle.json")->GetComponent<Qorv::ModelWeapon>();
    ik->Reaction(Message::ModelInstantiated, {static_cast<Qorv::IModel*>(plain)});
    EXPECT_EQ(ik->Elements().size(), 3u) << "a model without IK elements changes nothing";
    EXPECT_TRUE(log.Contains("ModelInstantiated"));

    ik->type = Qorv::IKType::FirstPerson;
    ik->Reaction(Message::ModelInstantiated, {static_cast<Qorv::IModel*>(rifle)});
    EXPECT_EQ(ik->Elements().size(), 1u);

    world.DestroyImmediate(rifle->Owner());
    EXPECT_TRUE(ik->Elements().empty());
    Step(); // an IK pass with the model gone touches nothing
}

} // namespace
