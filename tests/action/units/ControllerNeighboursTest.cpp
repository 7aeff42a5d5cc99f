// The controllers with their neighbours of the action core: the animator system a controller adds
// to its unit, and the model switcher a first-person soldier listens to.

#include "tests/action/units/ControllerDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "action/units/controllers/FPController.h"
#include "action/units/controllers/PController.h"
#include "action/units/models/ModelSwitcher.h"

#include <gtest/gtest.h>

namespace {

using namespace Qorv;
using namespace QorvControllerTest;

class ControllerNeighboursTest : public QorvTest::CoreFixture {};

TEST_F(ControllerNeighboursTest, AControllerAddsTheAnimatorSystemToItsUnitOnceAndHandsItselfOver) {
    RegisterActionComponents();
    Engine::SceneObject* unit = world.CreateObject("Unit");
    auto* controller = unit->AddComponent<PController>();
    IAnimatorSystem* system = controller->AnimatorSystem();
    // The getter returns only the interface; the cast to the base component lets the test count
    // the systems on the unit and read back which controller the system holds.
    auto* added = dynamic_cast<AnimatorSystemBase*>(system);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(unit->GetComponents<AnimatorSystemBase>().size(), 1u);
    EXPECT_EQ(added->PController(), controller);
    // A second call has to return the same system, and the count below stays at one, so asking
    // repeatedly does not pile up components.
    EXPECT_EQ(controller->AnimatorSystem(), system);
    EXPECT_EQ(unit->GetComponents<AnimatorSystemBase>().size(), 1u);
}

TEST_F(ControllerNeighboursTest, ASoldierListensToTheModelSwitcherOnItsObject) {
    Engine::SceneObject* unit = world.CreateObject("Soldier");
    // The switcher is added first, so it is already on the object when the soldier is created. No
    // frame is stepped: the subscription must exist straight after creation.
    auto* switcher = unit->AddComponent<ModelSwitcher>();
    auto* soldier = unit->AddComponent<FPController>();
    EXPECT_TRUE(Lists(*switcher, soldier));
}

} // namespace
