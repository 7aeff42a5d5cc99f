/*
 * Places mesh, skinned and line renderers before cameras in a small world, without a window, and
 * checks which material a slot draws, when an object counts as visible and which camera is the
 * main one. RendererTest uses one camera at the origin that looks along +z; its view width follows
 * the headless screen, which outlives a test and is therefore sized before and reset after.
 * RenderSceneFiles instead writes small asset files, loads them through the scene loader and
 * compares the objects built from them.
 */
#include "engine/ComponentRegistry.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/render/CameraView.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace {

using Engine::Camera;
using Engine::CameraView;
using Engine::LogLevel;
using Engine::Material;
using Engine::Mesh;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::PrimitiveType;
using Engine::SceneObject;
using Engine::SkinnedMeshRenderer;

class RendererTest : public ::testing::Test {
protected:
    // The aspect ratio of 2 matters to the visibility tests below: an orthographic half height of
    // 2 becomes a half width of 4.
    void SetUp() override { Engine::UI::Screen::Headless().SetSize(800, 400); }
    void TearDown() override { Engine::UI::Screen::Headless().Reset(); }

    // A unit cube with a renderer at a position.
    MeshRenderer* Cube(glm::vec3 position, const std::string& name = "Cube") {
        SceneObject* object = world.CreateObject(name);
        object->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Create(PrimitiveType::Cube));
        return object->AddComponent<MeshRenderer>();
    }

    Engine::LogCapture log;
    Engine::World world;
    // Members are built in the order they are declared, so the world must stay above the eye and
    // the camera, whose initialisers use it.
    SceneObject* eye = world.CreateObject("Eye");
    Camera* camera = eye->AddComponent<Camera>();
};

TEST_F(RendererTest, ARendererHasItsOwnMaterialInstanceApartFromTheSharedOne) {
    auto skin = std::make_shared<Material>("Skin");
    skin->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    MeshRenderer* a = Cube({0.0f, 0.0f, 5.0f}, "A");
    MeshRenderer* b = Cube({1.0f, 0.0f, 5.0f}, "B");
    EXPECT_EQ(a->Material(), nullptr) << "no slot, no instance";
    a->SetSharedMaterial(skin);
    b->SetSharedMaterial(skin);
    EXPECT_EQ(a->DrawnMaterial(0), skin);

    // The first Material() call copies the shared material and keeps the copy in slot 0. From then
    // on DrawnMaterial(0) gives the copy while SharedMaterial() still gives the original, so a
    // recolour through own reaches neither skin nor b.
    const auto own = a->Material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, skin);
    EXPECT_EQ(own->Name(), "Skin (Instance)");
    EXPECT_EQ(a->Material(), own) << "made once";
    own->SetColor({1.0f, 0.0f, 0.0f, 0.1f});
    EXPECT_EQ(a->SharedMaterial(), skin);
    EXPECT_EQ(skin->Color(), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(a->DrawnMaterial(0), own);
    EXPECT_EQ(b->DrawnMaterial(0), skin) << "the other renderer keeps the shared look";

    // A new shared material replaces the instance; Materials() makes one a slot.
    auto other = std::make_shared<Material>("Other");
    // Setting the whole list drops the instance slot 0 had, while SetSharedMaterial() further down
    // replaces slot 0 only.
    a->SetSharedMaterials({skin, other});
    EXPECT_EQ(a->DrawnMaterial(0), skin);
    const auto all = a->Materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Name(), "Other (Instance)");
    EXPECT_EQ(a->DrawnMaterial(1), all[1]);
    a->SetSharedMaterial(other);
    EXPECT_EQ(a->DrawnMaterial(0), other);
    EXPECT_EQ(a->DrawnMaterial(1), all[1]) << "the other slot keeps its instance";
}

TEST_F(RendererTest, VisibilityFollowsThePerspectiveView) {
    camera->SetFieldOfView(90.0f); // at depth d the view is 2d high and 4d wide
    struct Case {
        const char* what;
        glm::vec3 position;
        bool visible;
    };
    // The cubes are 1 wide, so their faces decide and not their centres. At depth 10 the right
    // side is at x = 20: the cube at 20.4 starts at 19.9 and is visible. The one at 22 starts at
    // 21.5, outside even at its far face, where depth 10.5 puts the side at 21.
    const Case cases[] = {
        {"in front", {0.0f, 0.0f, 10.0f}, true},
        {"behind", {0.0f, 0.0f, -10.0f}, false},
        {"across the camera's plane", {0.0f, 0.0f, 0.0f}, true},
        {"past the right edge", {22.0f, 0.0f, 10.0f}, false},
        {"its edge inside the right side", {20.4f, 0.0f, 10.0f}, true},
        {"above the top", {0.0f, 12.0f, 10.0f}, false},
        {"past the far plane", {0.0f, 0.0f, 1001.0f}, false},
        {"nearer than the near plane", {0.0f, 0.0f, -0.6f}, false},
    };
    for (const Case& c : cases) {
        MeshRenderer* cube = Cube(c.position, c.what);
        // IsVisible() asks the cameras of the world, IsVisibleTo() one given camera; with a single
        // camera both must agree.
        EXPECT_EQ(cube->IsVisible(), c.visible) << c.what;
        EXPECT_EQ(cube->IsVisibleTo(*camera), c.visible) << c.what;
        world.DestroyImmediate(cube->Owner());
    }
    // The camera turned round sees what was behind it.
    MeshRenderer* behind = Cube({0.0f, 0.0f, -10.0f});
    eye->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(behind->IsVisible());
}

TEST_F(RendererTest, VisibilityFollowsTheOrthographicView) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f); // 4 high, 8 wide
    // A negative near plane lets an orthographic camera see things up to 1 behind its own
    // position.
    camera->SetNearClipPlane(-1.0f);
    // The half extents are 4 by 2. The cube at x = 4.6 starts at 4.1 and is out. At z = -1.2 the
    // cube reaches forward to -0.7, past the near plane at -1, so it shows; at -1.6 it ends at
    // -1.1 and does not.
    const std::pair<glm::vec3, bool> cases[] = {
        {{0.0f, 0.0f, 50.0f}, true},   {{3.9f, 1.9f, 5.0f}, true}, {{4.6f, 0.0f, 5.0f}, false},
        {{0.0f, -2.6f, 5.0f}, false},  {{0.0f, 0.0f, -1.2f}, true}, {{0.0f, 0.0f, -1.6f}, false},
    };
    for (auto [position, visible] : cases) {
        MeshRenderer* cube = Cube(position);
        EXPECT_EQ(cube->IsVisible(), visible) << position.x << ", " << position.y << ", " << position.z;
        world.DestroyImmediate(cube->Owner());
    }
}

TEST_F(RendererTest, VisibilityNeedsAnEnabledCameraThatShowsTheLayerAndSomethingToDraw) {
    MeshRenderer* cube = Cube({0.0f, 0.0f, 10.0f});
    cube->Owner()->SetLayer(8);
    EXPECT_TRUE(cube->IsVisible());
    // The mask has one bit a layer, and clearing bit 8 hides the cube from this camera until the
    // mask is set to -1, all bits. The steps in between therefore depend on the second camera
    // alone.
    camera->SetCullingMask(~(1 << 8));
    EXPECT_FALSE(cube->IsVisible()) << "the culling mask leaves the layer out";
    SceneObject* second = world.CreateObject("Second");
    Camera* other = second->AddComponent<Camera>();
    second->SetPosition({0.0f, 0.0f, 20.0f}); // looks away from the cube
    EXPECT_FALSE(cube->IsVisible());
    second->SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(cube->IsVisible()) << "one camera that sees it is enough";
    other->SetEnabled(false);
    EXPECT_FALSE(cube->IsVisible()) << "a disabled camera sees nothing";
    camera->SetCullingMask(-1);
    EXPECT_TRUE(cube->IsVisible());
    cube->SetEnabled(false);
    EXPECT_FALSE(cube->IsVisible()) << "a disabled renderer is not visible";
    cube->SetEnabled(true);
    cube->Owner()->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    EXPECT_FALSE(cube->IsVisible()) << "without a mesh nothing is drawn";
    // The second camera is still disabled, so this leaves no camera at all. A new cube is needed
    // because the first has lost its mesh and would be invisible anyway.
    eye->SetActive(false);
    EXPECT_FALSE(Cube({0.0f, 0.0f, 10.0f})->IsVisible()) << "no active camera";
}

TEST_F(RendererTest, TheViewMatrixPutsPointsWhereTheCameraProjectsThem) {
    eye->SetPosition({1.0f, 2.0f, -3.0f});
    eye->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(0.3f, 1.0f, 0.1f))));
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const glm::mat4 clip = CameraView::ViewProjection(*camera);
        for (glm::vec3 point : {glm::vec3(0.0f, 0.0f, 5.0f), glm::vec3(3.0f, -1.0f, 8.0f), glm::vec3(-2.0f, 4.0f, 2.0f)}) {
            const glm::vec4 c = clip * glm::vec4(point, 1.0f);
            const glm::vec3 viewport = camera->WorldToViewportPoint(point);
            // Dividing by w gives the range -1 to 1, and the half scale and offset map it to the
            // viewport's 0 to 1: a ratio of 0.5 becomes 0.75. In the orthographic pass w is 1, so
            // the same formula holds.
            EXPECT_NEAR(c.x / c.w * 0.5f + 0.5f, viewport.x, 1e-4f) << orthographic;
            EXPECT_NEAR(c.y / c.w * 0.5f + 0.5f, viewport.y, 1e-4f) << orthographic;
        }
    }
}

TEST_F(RendererTest, TheMainCameraIsTheTaggedOneElseTheDeepest) {
    EXPECT_EQ(CameraView::MainCamera(world), camera);
    SceneObject* top = world.CreateObject("Top");
    Camera* overlay = top->AddComponent<Camera>();
    overlay->SetDepth(5.0f);
    EXPECT_EQ(CameraView::MainCamera(world), overlay);
    // The tag outranks the overlay's depth of 5, but only among enabled cameras: once the tagged
    // one is disabled, the overlay takes over again.
    eye->SetTag("MainCamera");
    EXPECT_EQ(CameraView::MainCamera(world), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(CameraView::MainCamera(world), overlay);
}

TEST_F(RendererTest, BonesAndTheRootBoneReadAsAbsentOnceDestroyed) {
    SceneObject* unit = world.CreateObject("Unit");
    SceneObject* root = world.CreateObject("Root", unit);
    SceneObject* hips = world.CreateObject("Hips", root);
    SceneObject* head = world.CreateObject("Head", hips);
    auto* skin = unit->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(Mesh::Create(PrimitiveType::Capsule));
    skin->SetBones({hips, head});
    skin->SetRootBone(root);
    root->SetLocalPosition({0.0f, 0.0f, 10.0f});
    EXPECT_EQ(skin->DrawMatrix()[3], glm::vec4(0.0f, 0.0f, 10.0f, 1.0f)) << "drawn at its root bone";
    EXPECT_TRUE(skin->IsVisible());

    world.DestroyImmediate(head);
    // A destroyed bone keeps its slot, which then reads as null, so the indices of the other bones
    // do not shift.
    ASSERT_EQ(skin->Bones().size(), 2u);
    EXPECT_EQ(skin->Bones()[0].Get(), hips);
    EXPECT_EQ(skin->Bones()[1].Get(), nullptr);
    // Hips is a child of Root and goes with it, which empties bone 0 and the root bone in one
    // step.
    world.DestroyImmediate(root);
    EXPECT_EQ(skin->Bones()[0].Get(), nullptr);
    EXPECT_EQ(skin->RootBone(), nullptr);
    EXPECT_EQ(skin->DrawMatrix()[3], glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) << "without a root bone, at its object";
}

TEST_F(RendererTest, ALineHasTheBoxOfItsPoints) {
    SceneObject* beam = world.CreateObject("Beam");
    beam->SetPosition({0.0f, 0.0f, 5.0f});
    auto* line = beam->AddComponent<Engine::LineRenderer>();
    Engine::Bounds box;
    // A line without points has no box: WorldBounds() returns false, and the line is not visible.
    line->SetPositionCount(0);
    EXPECT_FALSE(line->WorldBounds(box));
    EXPECT_FALSE(line->IsVisible());
    line->SetPositionCount(2);
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.1f);
    // The points are now relative to the beam at z = 5, so they lie at 5 and 15. The box grows by
    // half the larger width, 0.1, at both ends: 4.9 to 15.1. The end's own half width would give
    // 15.05.
    line->SetUseWorldSpace(false);
    line->SetPosition(1, {0.0f, 0.0f, 10.0f});
    ASSERT_TRUE(line->WorldBounds(box));
    EXPECT_NEAR(box.Min().z, 4.9f, 1e-5f);
    EXPECT_NEAR(box.Max().z, 15.1f, 1e-5f);
    EXPECT_TRUE(line->IsVisible());
}

// Scene files carry the components: meshes by primitive or path, materials by path, bones by id.
class RenderSceneFiles : public RenderTest::AssetRootTest {
protected:
    RenderSceneFiles() {
        Engine::RegisterRenderComponents();
        Engine::RegisterCameraComponents();
    }

    Engine::World world;
};

TEST_F(RenderSceneFiles, ATemplateBuildsItsRenderersMeshesMaterialsAndBones) {
    Write("Materials/Red.material.json", R"({"color": [1.0, 0.0, 0.0, 1.0]})");
    Write("Meshes/Tri.mesh.json", R"({"vertices": [[0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [0.0, 1.0, 0.0]], "triangles": [0, 1, 2]})");
    // A ref names an object by its id in the same file: 3 is Hips, 4 is Head, 2 is Root. They come
    // later in the text than the renderer that refers to them, so refs can only be resolved once
    // those objects exist. Materials/Blue is not written and Cone is no primitive, which sets up
    // the error cases below.
    Write("templates/Unit.json", R"({"name": "Unit", "object": {"id": 1, "name": "Unit", "components": [
        {"type": "SkinnedMeshRenderer", "primitive": "capsule", "materials": ["Materials/Red"],
         "bones": [{"ref": 3}, {"ref": 4}], "rootBone": {"ref": 2}}],
      "children": [{"id": 2, "name": "Root", "children": [{"id": 3, "name": "Hips", "children": [{"id": 4, "name": "Head"}]}]},
                   {"name": "Gun", "components": [{"type": "MeshFilter", "mesh": "Meshes/Tri"},
                                                  {"type": "MeshRenderer", "materials": ["Materials/Red", "Materials/Blue"]}]},
                   {"name": "Odd", "components": [{"type": "MeshFilter", "primitive": "Cone"}, {"type": "MeshRenderer"}]}]}})");
    SceneObject* unit = Engine::SceneLoader::Instantiate(world, "templates/Unit.json");
    ASSERT_NE(unit, nullptr);
    auto* skin = unit->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->SharedMesh(), Mesh::Create(PrimitiveType::Capsule));
    ASSERT_NE(skin->SharedMaterial(), nullptr);
    EXPECT_EQ(skin->SharedMaterial()->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_EQ(skin->Bones().size(), 2u);
    EXPECT_EQ(skin->Bones()[1].Get(), unit->Find("Root/Hips/Head"));
    EXPECT_EQ(skin->RootBone(), unit->Find("Root"));

    auto* gun = unit->Find("Gun")->GetComponent<MeshRenderer>();
    ASSERT_NE(gun->DrawnMesh(), nullptr);
    EXPECT_EQ(gun->DrawnMesh()->Name(), "Tri");
    EXPECT_EQ(gun->MaterialCount(), 2u);
    EXPECT_EQ(gun->SharedMaterial(), skin->SharedMaterial()) << "one shared material per path";
    // A material that fails to load leaves a null in its slot, so the count stays 2.
    EXPECT_EQ(gun->SharedMaterials()[1], nullptr);
    EXPECT_TRUE(log.Contains("Materials/Blue", LogLevel::Error));

    EXPECT_EQ(unit->Find("Odd")->GetComponent<MeshRenderer>()->DrawnMesh(), nullptr);
    EXPECT_TRUE(log.Contains("'Cone' is no primitive", LogLevel::Error));
    log.Clear();
    unit->Find("Odd")->GetComponent<MeshRenderer>()->DrawnMesh();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a bad mesh is reported once";

    // What is set in code is written back as paths.
    skin->SetSharedMesh(Mesh::Load("Meshes/Tri"));
    const Engine::ValueDict written = Engine::WriteFields(*skin);
    ASSERT_NE(written.Find("mesh"), nullptr);
    EXPECT_EQ(*written.Find("mesh")->AsText(), "Meshes/Tri");
    EXPECT_EQ(*written.Find("primitive")->AsText(), "");
}

} // namespace
