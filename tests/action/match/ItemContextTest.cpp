// World-anchored HUD items: how an item follows its target's point on the canvas (the first
// placement, jumps, the blend, the smallest step), its fade by view angle, and a target behind the
// camera or gone.

#include "action/match/labels/ItemContext.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using Qorv::UI::ItemContext;

class CameraService : public Qorv::StaticBehaviour, public Qorv::IMainCamera {
public:
    Engine::Ref<Engine::Camera> camera;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    Engine::Camera* Camera() const override { return camera.Get(); }
};

class ItemContextTest : public ::testing::Test {
protected:
    static constexpr double Dt = 1.0 / 60.0;

    ItemContextTest() {
        Engine::UI::Screen::Headless().SetSize(1920, 1080);
        auto* eye = world.CreateObject("Camera");
        camera = eye->AddComponent<Engine::Camera>();
        // Orthographic, 5.4 units half height over 1080 pixels: one unit is 100 pixels.
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.4f);
        world.CreateObject("CameraService")->AddComponent<CameraService>()->camera.Reset(camera);
        auto* ui = world.CreateObject("UI");
        ui->AddComponent<Engine::UI::Canvas>();
        scaler = ui->AddComponent<Engine::UI::CanvasScaler>();
        auto* label = world.CreateObject("Label", ui);
        rect = label->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(0.0f));
        item = label->AddComponent<ItemContext>();
        unit = world.CreateObject("Unit");
        unit->SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
    }
    ~ItemContextTest() override { Engine::UI::Screen::Headless().Reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(Dt);
    }
    // Follows the unit and steps until the camera and the scaler are found and the item placed.
    void Settle() {
        item->SetTarget(unit);
        Step(3);
    }
    glm::vec2 At() const { return rect->AnchoredPosition(); }

    Engine::LogCapture log;
    Engine::World world;
    Engine::Camera* camera = nullptr;
    Engine::UI::CanvasScaler* scaler = nullptr;
    Engine::UI::RectTransform* rect = nullptr;
    ItemContext* item = nullptr;
    Engine::SceneObject* unit = nullptr;
};

TEST_F(ItemContextTest, TheFirstPlacementWaitsAFrameForTheCameraAndOneForTheScalerThenJumps) {
    // Scaled with the screen from a reference of half its size: two pixels a canvas unit.
    scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(glm::vec2(960.0f, 540.0f));
    item->SetTarget(unit);
    Step();
    EXPECT_EQ(item->mainCamera.Get(), camera);
    EXPECT_EQ(At(), glm::vec2(0.0f));
    Step();
    EXPECT_EQ(item->canvasScaler.Get(), scaler);
    EXPECT_EQ(At(), glm::vec2(0.0f));
    Step();
    // The unit's point one unit up (the default offset): pixel (960, 640).
    EXPECT_NEAR(At().x, 480.0f, 1e-3f);
    EXPECT_NEAR(At().y, 320.0f, 1e-3f);
}

TEST_F(ItemContextTest, FarPointsAreJumpedToNearOnesBlendedAndTinyStepsNotTaken) {
    struct Case {
        const char* what;
        float unitsRight;  // how far the unit moves (100 pixels a unit)
        float expectedMove; // canvas units the item moves this frame
    };
    // The blend takes 15 x 1/60 = a quarter of the way.
    for (const Case& c : {Case{"a respawn far away: no slide", 2.5f, 250.0f}, Case{"a step: a quarter of the way", 1.0f, 25.0f},
                          Case{"just under the smallest step", 0.009f, 0.0f}, Case{"just over it", 0.012f, 0.3f},
                          Case{"exactly 200 units still slides", 2.0f, 50.0f}}) {
        SCOPED_TRACE(c.what);
        // Far off and back: two jumps put the item exactly on the point.
        unit->SetPosition(glm::vec3(-8.0f, 0.0f, 10.0f));
        Settle();
        unit->SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
        Step();
        const glm::vec2 before = At();
        ASSERT_NEAR(before.x, 960.0f, 1e-3f);
        unit->SetPosition(glm::vec3(c.unitsRight, 0.0f, 10.0f));
        Step();
        EXPECT_NEAR(At().x - before.x, c.expectedMove, 2e-3f);
        EXPECT_EQ(At().y, before.y);
    }
}

TEST_F(ItemContextTest, TheCanvasGroupFadesByTheAngleBetweenTheViewAndTheTarget) {
    camera->SetOrthographic(false);
    item->localOffset = glm::vec3(0.0f);
    auto* group = item->Owner()->AddComponent<Engine::UI::CanvasGroup>();
    item->canvasGroup.Reset(group);
    struct Case {
        const char* what;
        glm::vec3 where;
        float alpha;
    };
    Settle();
    for (const Case& c : {Case{"straight ahead", {0.0f, 0.0f, 10.0f}, 1.0f}, Case{"at 45 degrees", {10.0f, 0.0f, 10.0f}, 0.5f},
                          Case{"up at 45 degrees", {0.0f, 5.0f, 5.0f}, 0.5f}, Case{"at 90 degrees", {10.0f, 0.0f, 0.0f}, 0.0f},
                          Case{"behind", {1.0f, 0.0f, -10.0f}, 0.0f}}) {
        SCOPED_TRACE(c.what);
        unit->SetPosition(c.where);
        Step();
        EXPECT_NEAR(group->Alpha(), c.alpha, 1e-4f);
    }
    EXPECT_FLOAT_EQ(ItemContext::AlphaForAngle(135.0f), 0.0f);
    EXPECT_FLOAT_EQ(ItemContext::AlphaForAngle(-10.0f), 1.0f);
}

TEST_F(ItemContextTest, ATargetBehindTheCameraIsHiddenWhereItStoodNotDrawnMirrored) {
    camera->SetOrthographic(false);
    unit->SetPosition(glm::vec3(2.0f, 0.0f, 10.0f));
    Settle();
    Step(60);
    const glm::vec2 inFront = At();
    ASSERT_GT(inFront.x, 960.0f);
    ASSERT_EQ(Engine::UI::CanvasGroup::AlphaOf(item->Owner()), 1.0f);

    // Behind, its projection would land on the other side of the screen.
    unit->SetPosition(glm::vec3(2.0f, 0.0f, -10.0f));
    Step(10);
    EXPECT_TRUE(item->HiddenBehind());
    EXPECT_EQ(At(), inFront);
    EXPECT_EQ(Engine::UI::CanvasGroup::AlphaOf(item->Owner()), 0.0f) << "an item without a group is hidden by its own";
    EXPECT_TRUE(item->Owner()->ActiveSelf()) << "it still follows, to come back";

    unit->SetPosition(glm::vec3(-2.0f, 0.0f, 10.0f));
    Step();
    EXPECT_FALSE(item->HiddenBehind());
    EXPECT_EQ(Engine::UI::CanvasGroup::AlphaOf(item->Owner()), 1.0f);
    EXPECT_LT(At().x, 960.0f);
}

TEST_F(ItemContextTest, TheItemIsShownExactlyWhileItHasATarget) {
    Settle();
    EXPECT_TRUE(item->Owner()->ActiveSelf());
    item->SetTarget(nullptr);
    EXPECT_FALSE(item->Owner()->ActiveSelf());
    const glm::vec2 hidden = At();
    unit->SetPosition(glm::vec3(3.0f, 0.0f, 10.0f));
    Step(5);
    EXPECT_EQ(At(), hidden) << "an item without a target does not move";

    item->SetTarget(unit);
    EXPECT_TRUE(item->Owner()->ActiveSelf());
    world.Destroy(unit);
    Step(2);
    EXPECT_FALSE(item->Owner()->ActiveSelf()) << "a target that went takes the item off the screen";
}

} // namespace
