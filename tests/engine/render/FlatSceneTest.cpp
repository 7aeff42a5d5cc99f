/*
 * Checks how a world seen by a camera is turned into flat-coloured triangles and line segments.
 * The fixture supplies an empty world with one camera, and each test adds objects, builds a
 * FlatScene and inspects its vertex lists. A built scene is a snapshot, so a test that changes an
 * object or the camera must build again before it looks. Opaque faces, see-through faces and lines
 * land in separate lists, three vertices to a triangle and two to a segment.
 */
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/FlatScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using Engine::FlatScene;
using Engine::Mesh;
using Engine::PrimitiveType;
using Engine::SceneObject;

class FlatSceneTest : public ::testing::Test {
protected:
    // The headless screen is shared by the process, so the square size set here is undone in
    // TearDown to keep it from reaching other tests.
    void SetUp() override { Engine::UI::Screen::Headless().SetSize(400, 400); }
    void TearDown() override { Engine::UI::Screen::Headless().Reset(); }

    // Each shape gets a material of its own, so colours do not leak between shapes that share a
    // primitive mesh. The renderer is returned so that a test can reach the object through
    // Owner().
    Engine::MeshRenderer* Shape(PrimitiveType type, glm::vec3 position, glm::vec4 color) {
        SceneObject* object = world.CreateObject(ToString(type));
        object->SetPosition(position);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Mesh::Create(type));
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        auto material = std::make_shared<Engine::Material>("M");
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    Engine::LogCapture log;
    Engine::World world;
    // This initialiser uses world, so it must stay declared after it: members are initialised in
    // the order of declaration.
    Engine::Camera* camera = world.CreateObject("Eye")->AddComponent<Engine::Camera>();
};

TEST_F(FlatSceneTest, FacesTakeTheMaterialColourTimesTheLightTheyFace) {
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    const glm::vec3 light = FlatScene::LightDirection();
    EXPECT_NEAR(FlatScene::Shade(red, light).r, 1.0f, 1e-6f);
    // A face turned fully away from the light keeps only the ambient share of its colour.
    EXPECT_EQ(FlatScene::Shade(red, -light), glm::vec4(FlatScene::Ambient, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(FlatScene::Shade({0.5f, 0.5f, 0.5f, 0.25f}, -light).a, 0.25f) << "alpha is kept";

    // A quad seen from either side is shaded as the side the camera sees, whatever its winding.
    Engine::MeshRenderer* quad = Shape(PrimitiveType::Quad, {0.0f, 0.0f, 5.0f}, red);
    // At 0 degrees the camera sees the quad's front and at 180 its back. Both must be shaded with
    // the normal that points to the camera, (0, 0, -1), and give two triangles, hence 6 vertices.
    for (float turn : {0.0f, 180.0f}) {
        quad->Owner()->SetRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f)));
        const FlatScene scene = FlatScene::Build(world, *camera);
        ASSERT_EQ(scene.opaque.size(), 6u) << turn;
        EXPECT_EQ(scene.renderers, 1u);
        for (const Engine::FlatVertex& v : scene.opaque)
            EXPECT_EQ(v.color, FlatScene::Shade(red, {0.0f, 0.0f, -1.0f})) << turn;
    }
}

TEST_F(FlatSceneTest, OnlyWhatTheCameraShowsIsBuiltAndSeeThroughFacesGoApart) {
    Shape(PrimitiveType::Cube, {0.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    Shape(PrimitiveType::Cube, {0.0f, 0.0f, -5.0f}, {0.0f, 1.0f, 0.0f, 1.0f}); // behind the camera
    // An alpha of 0.1 sends this cube to the transparent list, and layer 3 lets the culling mask
    // below hide it alone.
    Shape(PrimitiveType::Cube, {2.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 1.0f, 0.1f})->Owner()->SetLayer(3);
    auto* none = world.CreateObject("Plain");
    none->SetPosition({-2.0f, 0.0f, 8.0f});
    none->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Mesh::Create(PrimitiveType::Cube));
    none->AddComponent<Engine::MeshRenderer>();

    FlatScene scene = FlatScene::Build(world, *camera);
    EXPECT_EQ(scene.renderers, 3u);
    // A cube is 6 faces of 2 triangles, so 36 vertices. The green cube in front and the one
    // without a material make the two opaque ones.
    EXPECT_EQ(scene.opaque.size(), 2u * 36u);
    ASSERT_EQ(scene.transparent.size(), 36u);
    EXPECT_EQ(scene.transparent[0].color.a, 0.1f);
    // This relies on the cube without a material, which was created last, also coming last in the
    // opaque list.
    EXPECT_EQ(scene.opaque.back().color.r, scene.opaque.back().color.g) << "grey without a material";

    // Clears bit 3 and leaves the other layers set, so just the see-through cube goes.
    camera->SetCullingMask(~(1 << 3));
    scene = FlatScene::Build(world, *camera);
    EXPECT_TRUE(scene.transparent.empty());
    EXPECT_EQ(scene.renderers, 2u);
}

TEST_F(FlatSceneTest, LinesGiveSegmentsColouredFromStartToEnd) {
    auto* line = world.CreateObject("Line")->AddComponent<Engine::LineRenderer>();
    line->SetPositions({{0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 5.0f}});
    line->SetStartColor({1.0f, 0.0f, 0.0f, 1.0f});
    line->SetEndColor({0.0f, 0.0f, 1.0f, 1.0f});
    FlatScene scene = FlatScene::Build(world, *camera);
    // Three points make two segments, and the middle point is stored twice, as the end of one and
    // the start of the next. It has one unit of line on either side, so it takes an even mix of
    // red and blue.
    ASSERT_EQ(scene.lines.size(), 4u);
    EXPECT_EQ(scene.lines[1].color, glm::vec4(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(scene.lines[3].position, glm::vec3(1.0f, 1.0f, 5.0f));
    line->SetLoop(true);
    scene = FlatScene::Build(world, *camera);
    // Closing the loop adds a third segment, from the last point back to the first.
    ASSERT_EQ(scene.lines.size(), 6u);
    EXPECT_EQ(scene.lines[5].position, glm::vec3(0.0f, 0.0f, 5.0f));
}

} // namespace
