/*
 * Checks how a camera maps between world, screen and viewport points, and how it makes rays from
 * screen points. The fixture sets the headless screen to 1000 by 500 and hangs the camera's object
 * under a rig, so tests can move either one. Screen points carry the depth along the camera's
 * forward axis in z, which is what lets a point be turned back into a world position. The last
 * test covers default settings, the culling mask and the fields written for the designer.
 */
#include "engine/ComponentRegistry.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace EngineTest {

using Engine::Camera;

// Compares each component by itself, so a failure shows which axis is off; the text names the
// case.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    // The order of the members matters: rig, eye and camera are made by initialisers that use the
    // ones before them.
    Engine::World world;
    Engine::SceneObject* rig = world.CreateObject("Rig");
    Engine::SceneObject* eye = world.CreateObject("Eye", rig);
    Camera* camera = eye->AddComponent<Camera>();

    void SetUp() override { Engine::UI::Screen::Headless().SetSize(1000, 500); }
    // The headless screen is shared by the whole process, so its size must not leak into later
    // tests.
    void TearDown() override { Engine::UI::Screen::Headless().Reset(); }
};

TEST_F(CameraTest, APerspectiveCameraProjectsAlongItsForwardAxis) {
    // With 90 degrees the half height equals the depth, as tan 45 is 1. At depth 20 the half width
    // is therefore 40, and x = 10 lands at 500 + 10/40 * 500 = 625.
    camera->SetFieldOfView(90.0f);
    EXPECT_EQ(camera->Aspect(), 2.0f);
    // At depth 10 the view is 20 high and 40 wide.
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f}, {500.0f, 250.0f, 10.0f}},
        {{20.0f, 10.0f, 10.0f}, {1000.0f, 500.0f, 10.0f}},
        {{-20.0f, -10.0f, 10.0f}, {0.0f, 0.0f, 10.0f}},
        {{10.0f, 0.0f, 20.0f}, {625.0f, 250.0f, 20.0f}},
        {{0.0f, 0.0f, -10.0f}, {500.0f, 250.0f, -10.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f, "world to screen");
        // The same table is read backwards. It includes the point behind the camera, whose depth
        // of -10 keeps its sign both ways.
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f, "screen to world");
    }
    ExpectNear(camera->WorldToViewportPoint({20.0f, 10.0f, 10.0f}), {1.0f, 1.0f, 10.0f}, 1e-5f, "viewport corner");
    // A point on the camera's own plane does not divide by zero.
    const glm::vec3 onPlane = camera->WorldToScreenPoint({1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y));
}

TEST_F(CameraTest, ScreenRaysAndWorldToScreenRoundTripForAMovedCamera) {
    rig->SetPosition({3.0f, 4.0f, -5.0f});
    // The rig turns about y and the eye tilts about x below it, so the camera's rotation is a
    // product of two; using one of them alone would fail here.
    rig->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    eye->SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    rig->SetLocalScale({3.0f, 3.0f, 3.0f}); // scale takes no part
    eye->SetLocalPosition({0.0f, 0.0f, 0.0f});
    camera->SetNearClipPlane(0.5f);
    const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f}, {10.0f, -3.0f, 8.0f}, {-2.0f, 1.0f, 4.0f}, {5.0f, 0.5f, 20.0f}};
    for (bool ortho : {false, true}) {
        camera->SetOrthographic(ortho);
        camera->SetOrthographicSize(7.0f);
        for (glm::vec3 p : points) {
            const std::string what = (ortho ? "orthographic " : "perspective ") + std::to_string(p.x);
            const glm::vec3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f, what + " round trip");
            const Engine::Ray ray = camera->ScreenPointToRay(screen);
            // The direction has length 1, so the t computed below is a distance in world units.
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // The ray starts on the near plane and passes through the point.
            const glm::vec3 forward = eye->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
            // The near distance is measured along the forward axis and not along the ray, since a
            // ray towards the screen's edge is slanted.
            EXPECT_NEAR(glm::dot(ray.origin - eye->Position(), forward), 0.5f, 1e-3f) << what;
            // Projects p onto the ray. GetPoint(t) is the ray's closest point to p, and it equals
            // p just when the ray passes through it.
            const float t = glm::dot(p - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(t), p, 1e-3f, what + " on the ray");
            if (ortho) ExpectNear(ray.direction, forward, 1e-5f, what + " parallel rays");
        }
    }
}

TEST_F(CameraTest, AnOrthographicCameraLooksDownWithParallelRays) {
    rig->SetPosition({0.0f, 20.0f, 0.0f});
    // Turning 90 degrees about x takes the forward axis from +z to -y, so the camera looks
    // straight down from height 20.
    rig->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10.0f);
    // A negative near distance is kept for an orthographic camera and puts the plane 100 units
    // behind it.
    camera->SetNearClipPlane(-100.0f);
    // Half the height is 10 units, half the width 20; depth does not shrink anything.
    // Its up is the world +Z.
    ExpectNear(camera->WorldToScreenPoint({20.0f, 0.0f, 10.0f}), {1000.0f, 500.0f, 20.0f}, 1e-3f, "corner");
    // Depth is the distance below the camera: 20 - (-30) = 50, where the point at height 0 had 20.
    // The screen position is the same.
    ExpectNear(camera->WorldToScreenPoint({20.0f, -30.0f, 10.0f}), {1000.0f, 500.0f, 50.0f}, 1e-3f, "deeper");
    const Engine::Ray ray = camera->ScreenPointToRay({500.0f, 250.0f, 0.0f});
    ExpectNear(ray.direction, {0.0f, -1.0f, 0.0f}, 1e-5f, "straight down");
    // The ray starts at height 20 + 100 = 120, on the near plane above the camera.
    ExpectNear(ray.origin, {0.0f, 120.0f, 0.0f}, 1e-3f, "from the near plane behind the camera");
}

TEST_F(CameraTest, TheViewportRectPlacesTheViewOnAPartOfTheScreen) {
    camera->SetFieldOfView(90.0f);
    // The right half of the screen is 500 by 500 pixels, so the aspect falls from 2 to 1 and the
    // view's centre moves to 500 + 250 = 750.
    camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    const Engine::UI::Rect px = camera->PixelRect();
    EXPECT_EQ(px.x, 500.0f);
    EXPECT_EQ(px.width, 500.0f);
    EXPECT_EQ(camera->Aspect(), 1.0f);
    ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f}), {750.0f, 250.0f, 10.0f}, 1e-3f, "centre");
    // Viewport points are relative to the camera's rect, so its left edge at pixel 500 is 0 and
    // the top is 1; z passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({500.0f, 500.0f, 3.0f}), {0.0f, 1.0f, 3.0f}, 1e-6f, "corner");
    // A rect reaching off the screen is cut to it; an empty one still gives finite numbers.
    camera->SetViewportRect({0.75f, 0.0f, 1.0f, 1.0f});
    // The rect would run from 0.75 to 1.75; the part on the screen ends at 1, which leaves 0.25 *
    // 1000 = 250 pixels.
    EXPECT_EQ(camera->PixelRect().width, 250.0f);
    camera->SetViewportRect({0.0f, 0.0f, 0.0f, 0.0f});
    // With no width and no height there is no ratio to take, and the aspect falls back to 1.
    EXPECT_EQ(camera->Aspect(), 1.0f);
    EXPECT_TRUE(std::isfinite(camera->ScreenToViewportPoint({10.0f, 10.0f, 1.0f}).x));
}

TEST_F(CameraTest, SettingsCullingAndDesignerFields) {
    EXPECT_EQ(camera->FieldOfView(), 60.0f);
    EXPECT_EQ(camera->NearClipPlane(), 0.3f);
    EXPECT_EQ(camera->FarClipPlane(), 1000.0f);
    EXPECT_FALSE(camera->Orthographic());
    // A value that is not finite is refused with an error, and the former field of view of 60
    // stays.
    camera->SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(camera->FieldOfView(), 60.0f);
    EXPECT_TRUE(log.Contains("the field of view must be a finite number", Engine::LogLevel::Error));

    EXPECT_TRUE(camera->SeesLayer(0) && camera->SeesLayer(31));
    camera->SetCullingMask((1 << 5) | (1 << 9));
    // Layers 32 and -1 lie outside the 32 bits of the mask and count as not seen.
    const std::pair<int, bool> layers[] = {{0, false}, {5, true}, {9, true}, {10, false}, {32, false}, {-1, false}};
    for (auto [layer, seen] : layers) EXPECT_EQ(camera->SeesLayer(layer), seen) << layer;
    camera->SetDepth(-1.0f);
    EXPECT_EQ(camera->Depth(), -1.0f);

    Engine::RegisterCameraComponents();
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("Camera"));
    // Writes the camera's fields as the designer would see them; the check is that these keys
    // exist, not what they hold.
    const Engine::ValueDict written = Engine::WriteFields(*camera);
    EXPECT_TRUE(written.Contains("cullingMask") && written.Contains("rect") && written.Contains("orthographicSize"));
}

} // namespace EngineTest
