// The shipped unit and weapon templates and the small level the window test draws.

#include "engine/Assets.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "tests/support/SourceDir.h"

namespace {

using Engine::SceneObject;

// Loads the shipped files from the source tree, so a renamed bone, a moved object or a mesh that
// does not load fails here. The asset root and the headless screen outlive a test, which is why
// the destructor puts both back.
class ShippedShapes : public ::testing::Test {
protected:
    // The old root has to be read in the initialiser list, before SetRoot() in the body replaces
    // it.
    ShippedShapes() : previousRoot(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::RegisterRenderComponents();
        Engine::RegisterCameraComponents();
        Engine::UI::Screen::Headless().SetSize(640, 480);
    }
    ~ShippedShapes() override {
        Engine::UI::Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousRoot);
    }

    Engine::LogCapture log;
    std::filesystem::path previousRoot;
    Engine::World world;
};

TEST_F(ShippedShapes, TheUnitHasABodyAHeadAndANamedSkeleton) {
    SceneObject* unit = Engine::SceneLoader::Instantiate(world, "Models/Units/Soldier.json");
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->Find("Head"), nullptr);
    for (const char* bone : {"Root/Hips", "Root/Hips/Spine/Chest/Neck", "Root/Hips/Spine/Chest/LeftHand",
                             "Root/Hips/Spine/Chest/RightHand", "Root/Hips/LeftFoot", "Root/Hips/RightFoot"})
        EXPECT_NE(unit->Find(bone), nullptr) << bone;
    auto* body = unit->Find("Body")->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->SharedMesh(), nullptr);
    EXPECT_NEAR(body->SharedMesh()->LocalBounds().Size().y, 1.5f, 1e-3f);
    EXPECT_EQ(body->RootBone(), unit->Find("Root/Hips"));
    ASSERT_EQ(body->Bones().size(), 3u);
    EXPECT_EQ(body->Bones()[2].Get(), unit->Find("Root/Hips/Spine/Chest"));
    // Standing on the ground, head at the top: about 1.9 high.
    Engine::Bounds box;
    // The same box is filled twice: from the body, whose lowest point must touch y = 0, then from
    // the head, whose top gives the unit's height.
    ASSERT_TRUE(body->WorldBounds(box));
    EXPECT_NEAR(box.Min().y, 0.0f, 1e-3f);
    // Asking for the base Renderer finds whichever kind the head has, since only its bounds are
    // needed.
    ASSERT_TRUE(unit->Find("Head")->GetComponent<Engine::Renderer>()->WorldBounds(box));
    EXPECT_NEAR(box.Max().y, 1.88f, 1e-3f);

    SceneObject* rifle = Engine::SceneLoader::Instantiate(world, "Models/Weapons/Rifles/BoxRifle.json");
    ASSERT_NE(rifle, nullptr);
    EXPECT_NE(rifle->Find("Muzzle"), nullptr);
    EXPECT_NE(rifle->GetComponentInChildren<Engine::MeshRenderer>()->DrawnMesh(), nullptr);
    // Checked last, so that errors from both templates and from looking up the rifle's mesh are
    // counted.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ShippedShapes, TheTestLevelShowsTheFloorTheUnitAndItsWeaponToTheMainCamera) {
    Engine::SceneLoader::LoadScene(world, "scenes/ShapesTestLevel.json");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    Engine::Camera* camera = Engine::CameraView::MainCamera(world);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Owner()->Name(), "Main Camera");
    const auto seen = Engine::CameraView::VisibleRenderers(world, *camera);
    std::vector<std::string> names;
    for (Engine::Renderer* renderer : seen) names.push_back(renderer->Owner()->Path());
    // Order counts as well as content, so another renderer that this camera sees in the level must
    // be added here at its place in the list.
    EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Unit/Body", "Unit/Head", "Rifle/Body"}));
    // The unit stands in the middle of the view, below the horizon.
    const glm::vec3 chest = camera->WorldToViewportPoint(world.FindByPath("Unit/Root/Hips/Spine/Chest")->Position());
    // Viewport coordinates run from 0 to 1, with y counted from the bottom. On the 640 pixel wide
    // screen the tolerance lets the chest sit about 6 pixels off the middle.
    EXPECT_NEAR(chest.x, 0.5f, 0.01f);
    EXPECT_GT(chest.y, 0.2f);
    EXPECT_LT(chest.y, 0.6f);
}

} // namespace
