// Collider records of the follower edition: what Init finds on its object, the registry by
// collider, and the brain reading a unit's parts through its record.

#include "tests/action/units/ActionDoubles.h"
#include "tests/action/units/ControllerDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "action/weapons/damage/ColliderInfoContainer.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "core/registry/StaticContainer.h"
#include "engine/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Qorv;

// The follower edition's parts, as a record finds them.
class Band : public Engine::Behaviour, public IBand {
public:
    int Count() const override { return 1; }
};
// Returns the collider of its own object, so a sphere placed on a child gives the record a
// different collider from the unit's body.
class AttackSphere : public Engine::Behaviour, public IAttackSphere {
public:
    Engine::Collider* Collider() const override { return Owner()->GetComponent<Engine::Collider>(); }
};
class Gift : public Engine::Behaviour, public IUnitGift {};
class ColliderInfoTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override { RegisterActionComponents(); }
};

TEST_F(ColliderInfoTest, ABandUnitsRecordFindsItsPartsAndIsFiledUnderItsAttackersCollider) {
    auto* registry = Create<ColliderInfoContainer>("Infos");
    Engine::SceneObject* object = world.CreateObject("Unit");
    object->AddComponent<SettingsContainer>();
    auto* unit = object->AddComponent<QorvActionTest::RecordingController>();
    auto* body = object->AddComponent<Engine::CapsuleCollider>();
    auto* band = object->AddComponent<Band>();
    // The attacker sits on a child with a sphere of its own, which leaves the record two
    // candidates: this sphere and the capsule on the unit itself. The checks below settle that the
    // sphere wins.
    Engine::SceneObject* sphere = world.CreateObject("Attack", object);
    auto* attack = sphere->AddComponent<Engine::SphereCollider>();
    sphere->AddComponent<AttackSphere>();
    // A local brain that the unit only points to; the unit is destroyed at the end of the test,
    // before the brain goes out of scope.
    QorvControllerTest::CountingBrain brain;
    unit->SetAI(&brain);
    // Added after the settings, controller, brain, band and attacker, so all of them are in place
    // when Init looks for them.
    auto* info = object->AddComponent<ColliderInfo>();
    Step(); // Init when it starts

    EXPECT_EQ(info->Collider(), attack);
    EXPECT_EQ(info->PController(), unit);
    EXPECT_EQ(info->AI(), &brain);
    EXPECT_EQ(info->SettingsContainer(), object->GetComponent<SettingsContainer>());
    EXPECT_EQ(info->Player(), band);
    EXPECT_EQ(registry->GetInfo(attack), info);
    // The body capsule is no key of the registry: a lookup by it gives null although it belongs to
    // the same unit.
    EXPECT_EQ(registry->GetInfo(body), nullptr);
    // Its weapon-facing half finds nothing.
    EXPECT_EQ(registry->GetCollider(attack), nullptr);

    // Init again after the attacker went: the object's own record collider is gone too.
    world.DestroyImmediate(sphere);
    // With the attacker gone, Init has to use the collider set here, so the record moves to the
    // body's key and the old key must find nothing. The attack pointer serves only as a lookup key
    // from here on.
    info->SetCollider(body);
    info->Init();
    EXPECT_EQ(registry->GetInfo(body), info);
    EXPECT_EQ(registry->GetInfo(attack), nullptr);

    // Destroying the unit must take its record out of the registry, or the key would lead to a
    // dead component.
    world.DestroyImmediate(object);
    EXPECT_EQ(registry->GetInfo(body), nullptr);
}

TEST_F(ColliderInfoTest, GiftsBonusesAndCrashablesTakeTheObjectsColliderAndTheActionCoreRegistrySkipsThem) {
    Create<CollidersContainer>("Colliders");
    Engine::SceneObject* object = world.CreateObject("Gift");
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    auto* gift = object->AddComponent<Gift>();
    auto* info = object->AddComponent<ColliderInfo>();
    // The kind is set before Init, which is called directly here instead of being left to the
    // first frame.
    info->isGift = true;
    info->Init();
    EXPECT_EQ(info->Gift(), gift);
    EXPECT_EQ(info->Collider(), collider);
    // The object carries neither a controller nor a brain, so these getters must answer null and
    // not fail.
    EXPECT_EQ(info->PController(), nullptr);
    EXPECT_EQ(info->AI(), nullptr);
    // The colliders registry of the action core holds the key: nothing is filed, nothing breaks.
    auto* holder = StaticContainer::Get<ICollidersContainer>(StaticType::CollidersContainer);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetCollider(collider), nullptr);
}

TEST_F(ColliderInfoTest, AModelWithoutItsTemplateIsReportedOnce) {
    // An asset folder without the model template.
    const std::filesystem::path previous = Engine::Assets::Root();
    // The asset root is shared by the whole process, so the previous one is put back at the end.
    // The checks in between are EXPECT, which carry on after a failure; an ASSERT would return
    // early and leave later tests with the empty root.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "qorv-no-unit-model";
    std::filesystem::create_directories(empty);
    Engine::Assets::SetRoot(empty);
    auto* info = world.CreateObject("Unit")->AddComponent<ColliderInfo>();
    EXPECT_EQ(info->Model(), nullptr);
    EXPECT_TRUE(log.Contains("Unit: the unit model \"Prefabs/Units/unit_model\" cannot be made", Engine::LogLevel::Error));
    // Counted after the first failed call, so the comparison below proves that a second request
    // still gives null but logs no further error.
    const size_t errors = log.Count(Engine::LogLevel::Error);
    EXPECT_EQ(info->Model(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), errors);
    EXPECT_EQ(info->Customizer(), nullptr);
    Engine::Assets::SetRoot(previous);
}

} // namespace
