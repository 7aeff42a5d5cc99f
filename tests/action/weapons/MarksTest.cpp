// Blood marks lying on the ground, and a weapon's beam.

#include "tests/action/weapons/WeaponsFixture.h"

#include "action/weapons/marks/Blood.h"
#include "action/weapons/shells/Beam.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace QorvWeaponsTest {
namespace {

using namespace Qorv;

// Adds builders for a blood mark and its texture set to the weapons fixture. A test finishes the
// mark's settings and then activates it, which is when the mark fits itself to the ground.
class MarksTest : public WeaponsFixture {
protected:
    /// An inactive mark 0.5 above the origin: a 1 x 1 square of four corners, a renderer with a
    /// material, its mask the layer "Default".
    Blood* Mark(bool withRenderer = true, bool withFilter = true) {
        Engine::SceneObject* object = world.CreateObject("Blood");
        // Kept inactive while it is put together, so the mark does not start before its filter,
        // renderer, mask and variants are set.
        object->SetActive(false);
        object->SetPosition(glm::vec3(0.0f, 0.5f, 0.0f));
        auto* blood = object->AddComponent<Blood>();
        if (withFilter) {
            auto square = std::make_shared<Engine::Mesh>("Mark");
            // The corners lie at local y 0. With the object at 0.5, ground at world y 0 is at
            // local y -0.5.
            square->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
            square->SetTriangles({0, 1, 2, 0, 2, 3});
            shared = square;
            auto* filter = object->AddComponent<Engine::MeshFilter>();
            filter->SetSharedMesh(square);
            blood->meshFilter.Reset(filter);
        }
        if (withRenderer) {
            auto* renderer = object->AddComponent<Engine::MeshRenderer>();
            renderer->SetSharedMaterial(std::make_shared<Engine::Material>("Blood"));
            blood->renderer.Reset(renderer);
        }
        blood->mask = Mask({"Default"});
        return blood;
    }

    // A set of one main texture.
    static TextureVariant Variant(const std::string& path) {
        TextureVariant variant;
        variant.textures.push_back(TextureMap{});
        variant.textures.back().name = "_MainTex";
        // The path has no extension: the test writes Textures/Blood1.png and asks for
        // Textures/Blood1.
        variant.textures.back().texture = path;
        return variant;
    }

    // The mesh given to the filter, kept so a test can check that bending worked on a copy and
    // left this one flat.
    std::shared_ptr<Engine::Mesh> shared;
};

TEST_F(MarksTest, AMarkLiesJustAboveFlatGroundAndKeepsTheSharedMeshIntact) {
    Box("Ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f)); // its top at y 0
    Write("Textures/Blood1.png", ContentTest::PngBytes(4, 4));
    Blood* blood = Mark();
    blood->variants = {Variant("Textures/Blood1"), Variant("Textures/Missing")}; // the draw takes the first
    // Activation does the fitting at once, so the bent mesh can be read without stepping a frame.
    blood->Owner()->SetActive(true);
    ASSERT_NE(blood->BentMesh(), nullptr);
    // Adding the object's height turns local y into world y: a corner at -0.47 lies 0.03 above the
    // ground, enough to keep it off the surface.
    for (const glm::vec3& v : blood->BentMesh()->Vertices()) EXPECT_NEAR(v.y + 0.5f, 0.03f, 1e-4f);
    for (const glm::vec3& v : shared->Vertices()) EXPECT_EQ(v.y, 0.0f);
    auto* renderer = blood->renderer.Get();
    ASSERT_NE(renderer->Material()->MainTexture(), nullptr);
    // Reset puts the last saved shape back.
    blood->Reset();
    // The last saved shape is the flat square, so the corners return from about -0.47 to 0.
    for (const glm::vec3& v : blood->BentMesh()->Vertices()) EXPECT_EQ(v.y, 0.0f);
}

TEST_F(MarksTest, AMarkOverAHoleIsRemovedWithOneWarning) {
    // The box covers x from -1 to 0, so the corners at x -0.5 find ground and those at 0.5 do not.
    Box("Ground", glm::vec3(-0.5f, -0.5f, 0.0f), glm::vec3(1.0f, 1.0f, 10.0f)); // only under x < 0
    Blood* blood = Mark();
    Engine::Ref<Engine::SceneObject> object(blood->Owner());
    blood->Owner()->SetActive(true);
    Step();
    EXPECT_FALSE(object);
    size_t warnings = 0;
    for (const auto& entry : log.Entries()) warnings += entry.text == "Hit is null!" ? 1 : 0;
    // Two corners miss, yet one warning is expected: the first miss must end the fitting.
    EXPECT_EQ(warnings, 1u);
}

TEST_F(MarksTest, AMarkWithoutRendererOrFilterKeepsWhatItHas) {
    Blood* bare = Mark(false, false);
    // A texture that does not exist makes any lookup show up as a logged error, so a count of zero
    // proves none was tried.
    bare->variants = {Variant("Textures/Missing")};
    bare->Owner()->SetActive(true);
    EXPECT_EQ(bare->BentMesh(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u); // no renderer: no texture looked for
}

TEST_F(MarksTest, TheBeamShowsWhileFireIsDownAndEndsAtWhatItMeets) {
    // Centred at z 7.5 and 1 deep, the wall has its near face at z 7, where the beam must end.
    Box("Wall", glm::vec3(0.0f, 0.0f, 7.5f), glm::vec3(4.0f, 4.0f, 1.0f));
    Engine::SceneObject* object = world.CreateObject("Beam");
    auto* line = object->AddComponent<Engine::LineRenderer>();
    line->SetSharedMaterial(std::make_shared<Engine::Material>("Laser"));
    line->SetPositionCount(2);
    Engine::SceneObject* end = world.CreateObject("Impact", object);
    auto* beam = object->AddComponent<Beam>();
    beam->line.Reset(line);
    beam->impact.Reset(end);
    beam->mask = Mask({"Default"});
    // The beam hides itself in its first frame, so this step must come before the fire button is
    // sent.
    Step();
    EXPECT_FALSE(object->ActiveSelf());
    beam->Reaction(Message::Button, {ButtonMode::Down, ButtonKey::Fire1});
    EXPECT_TRUE(object->ActiveSelf());
    Step(2);
    EXPECT_NEAR(line->GetPosition(1).z, 7.0f, 1e-3f);
    // The impact object is a child of the beam, which stands at the origin, so its local z equals
    // the beam's length.
    EXPECT_NEAR(end->LocalPosition().z, 7.0f, 1e-3f);
    // The offset grows as frames pass, so the texture runs along the beam while it is shown.
    EXPECT_GT(line->Material()->MainTextureOffset().x, 0.0f);
    beam->Reaction(Message::Button, {ButtonMode::Up, ButtonKey::Fire1});
    EXPECT_FALSE(object->ActiveSelf());
    // Another button's press must not bring the beam back; only the fire key set above switches
    // it.
    beam->Reaction(Message::Button, {ButtonMode::Press, ButtonKey::Fire2});
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace QorvWeaponsTest
