// Presses on the 3D scene: the ray of the camera that shows the point, the first collider it meets,
// and the handlers on that collider's object and on its rigid body's object.

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/cameras/IScenePointerDownHandler.h"
#include "engine/cameras/ScenePointer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

using Engine::SceneObject;

// Writes its object's name into a list shared by the scene's recorders, so a test sees both who
// heard a press and in which order.
class PressRecorder : public Engine::Behaviour, public Engine::IScenePointerDownHandler {
public:
    // Not owned, and it must be set before the first press, as the handler uses it without a
    // check.
    std::vector<std::string>* heard = nullptr;
    void OnScenePointerDown() override { heard->push_back(Owner()->Name()); }
};

// A camera at z = -10 looking along +z at a unit box at the origin (layer 0) and a wall behind it
// at z = 5.
struct Scene {
    // The body runs after the member initialisers, so the objects already exist here. 800 by 600
    // puts the screen's middle at the point named centre.
    Scene() { Engine::UI::Screen::Headless().SetSize(800, 600); }
    // Input and screen are shared by the whole process; without these resets a held pointer or the
    // size would reach the next test.
    ~Scene() {
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
    }

    // Each solid carries its own recorder. It stores the address of heard, which is declared
    // further down, so nothing may be written to the list while the scene is still being built.
    SceneObject* Solid(const std::string& name, glm::vec3 at, glm::vec3 size) {
        SceneObject* o = world.CreateObject(name);
        o->SetLocalPosition(at);
        o->AddComponent<Engine::BoxCollider>()->SetSize(size);
        o->AddComponent<PressRecorder>()->heard = &heard;
        return o;
    }

    Engine::LogCapture log;
    Engine::World world;
    SceneObject* eye = [this] {
        SceneObject* o = world.CreateObject("Eye");
        o->SetLocalPosition({0.0f, 0.0f, -10.0f});
        return o;
    }();
    Engine::Camera* camera = eye->AddComponent<Engine::Camera>();
    SceneObject* box = Solid("Box", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    SceneObject* wall = Solid("Wall", {0.0f, 0.0f, 5.0f}, {50.0f, 50.0f, 1.0f});
    std::vector<std::string> heard;
    const glm::vec2 centre{400.0f, 300.0f};
};

// The point (100, 300) passes beside the box: at the box's front face, 9.5 units away, it lies
// about 5.5 units left of the middle, while the wall reaches 25 units to each side. The far plane
// at 12 cuts off the wall, whose front is 14.5 away. A disabled handler still leaves its collider
// in the way, so the wall behind hears nothing either.
TEST(ScenePointer, ThePressGoesToTheFirstColliderTheCamerasRayMeets) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> setup;
        glm::vec2 at;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the box in front of the wall", [](Scene&) {}, {400.0f, 300.0f}, {"Box"}},
        {"beside the box: the wall", [](Scene&) {}, {100.0f, 300.0f}, {"Wall"}},
        {"the box on a layer the camera does not show",
         [](Scene& t) {
             // Both halves are needed: the box moves to layer 9, and the mask drops that one bit
             // and keeps the others.
             t.box->SetLayer(9);
             t.camera->SetCullingMask(~(1 << 9));
         },
         {400.0f, 300.0f},
         {"Wall"}},
        {"the wall beyond the far plane", [](Scene& t) { t.camera->SetFarClipPlane(12.0f); }, {100.0f, 300.0f}, {}},
        {"a disabled handler hears nothing", [](Scene& t) { t.box->GetComponent<PressRecorder>()->SetEnabled(false); },
         {400.0f, 300.0f},
         {}},
        {"outside every camera's rect", [](Scene& t) { t.camera->SetViewportRect({0.0f, 0.0f, 0.25f, 1.0f}); },
         {400.0f, 300.0f},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new scene, so no setup and no recorded name carries over.
        Scene scene;
        c.setup(scene);
        // The step comes after the setup, so the press meets a world that has run a frame with the
        // case's changes.
        scene.world.Step(1.0 / 60.0);
        Engine::ScenePointer::Press(scene.world, c.at);
        EXPECT_EQ(scene.heard, c.expected);
    }
}

TEST(ScenePointer, ACompoundBodysObjectHearsThePressOnItsChildCollider) {
    Scene s;
    auto& world = s.world;
    auto& heard = s.heard;
    SceneObject* ship = world.CreateObject("Ship");
    // The hull is 2 units wide and follows the ship to z = -5, so its front at -6 is met before
    // the box, whose front is at -0.5.
    ship->SetLocalPosition({0.0f, 0.0f, -5.0f});
    // A kinematic body is not moved by gravity, so the ship is still in front of the camera after
    // the step.
    ship->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    ship->AddComponent<PressRecorder>()->heard = &heard;
    SceneObject* hull = world.CreateObject("Hull", ship);
    hull->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(2.0f));
    hull->AddComponent<PressRecorder>()->heard = &heard;
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(Engine::ScenePointer::Press(world, s.centre));
    // The collider's own object hears the press first, then the object that holds the rigid body.
    EXPECT_EQ(heard, (std::vector<std::string>{"Hull", "Ship"}));
}

TEST(ScenePointer, APressTheCanvasTakesNoneOfReachesTheScene) {
    Scene s;
    auto& world = s.world;
    auto& heard = s.heard;
    const glm::vec2 centre = s.centre;
    Engine::RegisterCameraComponents();
    Engine::UI::CanvasSystem::Of(world); // the canvas's event system takes the pointer
    world.Step(1.0 / 60.0);
    // The press arrives through the input and the world's steps here; the test does not call
    // ScenePointer::Press itself.
    Engine::UI::Input::Headless().Down(centre);
    world.Step(1.0 / 60.0);
    Engine::UI::Input::Headless().Up(centre);
    world.Step(1.0 / 60.0);
    // One name for a press and a release: letting go does not count as another press.
    EXPECT_EQ(heard, (std::vector<std::string>{"Box"}));
    EXPECT_EQ(s.log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace EngineTest
