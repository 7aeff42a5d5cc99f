/*
 * Checks the conversion of a world point to viewport coordinates against an orthographic camera
 * whose visible rectangle can be worked out by hand. A small service object hands the conversion
 * its camera, so the same object serves the working case and the one without a camera. The log is
 * captured from the start, because the failing calls are told apart by their error lines and not
 * by their result.
 */
#include "core/utilities/ExtensionMethodsUI.h"
#include "core/contracts/IMainCamera.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace QorvUiTest {

namespace {

class MainCamera : public Engine::Object, public Qorv::IMainCamera {
public:
    // Not owned: the world holds the camera. The test clears this pointer midway to reach the
    // branch without a camera.
    Engine::Camera* camera = nullptr;
    Engine::Camera* Camera() const override { return camera; }
    Engine::SceneObject* Transform() const override { return nullptr; }
    glm::vec3 PointFromCamera() const override { return glm::vec3(0.0f); }
    void SetTarget(Engine::SceneObject*) override {}
};

} // namespace

TEST(From3DToUITest, GivesTheViewportPositionSeenByTheMainCamera) {
    Engine::LogCapture log;
    Engine::World world;
    Engine::UI::Screen::Headless().SetSize(1920, 1080);
    Engine::SceneObject* eye = world.CreateObject("Camera");
    eye->SetPosition({0.0f, 0.0f, -10.0f});
    Engine::Camera* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    MainCamera service;
    service.camera = camera;
    // Half the view is 5 units high and 5 x 16 / 9 wide; the depth takes no part.
    const float halfWidth = 5.0f * 1920.0f / 1080.0f;
    struct Case {
        glm::vec3 world;
        glm::vec2 viewport;
    };
    // With halfWidth at about 8.889, the third point lies on the left edge, and its y gives (-2.5
    // + 5) / 10 = 0.25. The last lies a half width beyond the right edge and gives 1.5, so results
    // are not held to 0..1.
    const Case cases[] = {{{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f}},
                          {{halfWidth, 5.0f, 30.0f}, {1.0f, 1.0f}},
                          {{-halfWidth, -2.5f, 1.0f}, {0.0f, 0.25f}},
                          {{2.0f * halfWidth, 0.0f, 1.0f}, {1.5f, 0.5f}}};
    for (const Case& c : cases) {
        const glm::vec2 got = Qorv::ExtensionMethods::From3DToUI(c.world, &service, nullptr);
        EXPECT_NEAR(got.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(got.y, c.viewport.y, 1e-5f);
    }
    // Checked before the failing calls, which add error lines to this same log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // Without a camera, or without the service, the point goes to the corner after an error line.
    service.camera = nullptr;
    EXPECT_EQ(Qorv::ExtensionMethods::From3DToUI({1.0f, 1.0f, 1.0f}, &service, nullptr), glm::vec2(0.0f));
    EXPECT_TRUE(log.Contains("the main camera service has no camera", Engine::LogLevel::Error));
    EXPECT_EQ(Qorv::ExtensionMethods::From3DToUI({1.0f, 1.0f, 1.0f}, nullptr, nullptr), glm::vec2(0.0f));
    EXPECT_TRUE(log.Contains("no main camera service", Engine::LogLevel::Error));
    // The headless screen is reached through a static call and outlives this test, so the size set
    // above must not stay.
    Engine::UI::Screen::Headless().Reset();
}

} // namespace QorvUiTest
