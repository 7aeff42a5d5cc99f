// The view aids: what stands in front of a viewpoint turns see-through and back; team textures.

#include "tests/action/units/cameras/CameraFixture.h"

#include "action/units/cameras/DiffuseChanger.h"
#include "action/units/cameras/Transparenter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qorv;

// Builds on the camera fixture with physics under manual control, since the aid counts physics
// steps and a step run by a frame would shift its count.
class ViewAidsTest : public QorvCameraTest::CameraFixture {
protected:
    ViewAidsTest() {
        // The steps are run by hand: frames run none.
        Engine::PhysicsWorld::Of(world).SetFixedDeltaTime(100.0f);
    }

    // Each wall starts with the one shared normal material, so a test can tell swapped from
    // restored by comparing material pointers.
    Engine::MeshRenderer* Wall(const std::string& name, glm::vec3 position) {
        auto* renderer = Box(name, position, glm::vec3(2.0f, 2.0f, 0.2f))->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(normal);
        return renderer;
    }

    // Three physics steps: the aid looks once.
    void Look() {
        // Keep the total number of steps a multiple of three between calls. A stray single step
        // elsewhere would make the aid look partway through this loop.
        for (int i = 0; i < 3; ++i) Engine::PhysicsWorld::Of(world).Simulate(0.02f);
    }

    std::shared_ptr<Engine::Material> normal = std::make_shared<Engine::Material>("Normal");
    std::shared_ptr<Engine::Material> glass = std::make_shared<Engine::Material>("Glass");
};

TEST_F(ViewAidsTest, WhatStandsInFrontTurnsSeeThroughAndBackWhenTheViewMovesOn) {
    Engine::SceneObject* eye = Object("Eye");
    auto* aid = eye->AddComponent<Transparenter>();
    aid->mask = 1;
    aid->SetNormalMaterial(normal);
    aid->SetTransparentMaterial(glass);
    Engine::MeshRenderer* front = Wall("Front", {0.0f, 0.0f, 5.0f});
    Engine::MeshRenderer* side = Wall("Side", {10.0f, 0.0f, 0.0f});
    Box("Bare", {0.0f, 10.0f, 0.0f}); // a collider without a renderer
    Step();

    // After two steps the wall must still be normal; the third triggers the look.
    Engine::PhysicsWorld::Of(world).Simulate(0.02f);
    Engine::PhysicsWorld::Of(world).Simulate(0.02f);
    EXPECT_EQ(front->SharedMaterial(), normal); // it looks every third step only
    Engine::PhysicsWorld::Of(world).Simulate(0.02f);
    EXPECT_EQ(front->SharedMaterial(), glass);
    EXPECT_EQ(aid->Transparent(), front);

    struct Row {
        glm::vec3 facing; // turned from +Z
        Engine::Renderer* seeThrough;
    };
    // Each row starts from the state the row before left. The front wall is glass when the first
    // row turns the eye to the side wall, so that row checks the restoring of one wall as well as
    // the swapping of another.
    const std::vector<Row> rows = {
        {{0.0f, 90.0f, 0.0f}, side},     // towards the side wall
        {{-90.0f, 0.0f, 0.0f}, nullptr}, // up at the bare collider
        {{0.0f, 180.0f, 0.0f}, nullptr}, // at nothing
        {{0.0f, 0.0f, 0.0f}, front},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.facing.x << " " << row.facing.y);
        // The angles are Euler degrees turned into radians: a yaw of 90 takes +Z to +X, where the
        // side wall stands, and a pitch of -90 takes +Z to +Y, where the bare box is.
        eye->SetRotation(glm::quat(glm::radians(row.facing)));
        Look();
        EXPECT_EQ(aid->Transparent(), row.seeThrough);
        EXPECT_EQ(front->SharedMaterial(), row.seeThrough == front ? glass : normal);
        EXPECT_EQ(side->SharedMaterial(), row.seeThrough == side ? glass : normal);
    }
}

TEST_F(ViewAidsTest, ATeamGivesEveryLiveRendererItsTextureAndAnUnknownTeamNothing) {
    auto* changer = Create<DiffuseChanger>("Changer");
    Engine::MeshRenderer* a = Wall("A", {0.0f, 0.0f, 0.0f});
    Engine::MeshRenderer* b = Wall("B", {5.0f, 0.0f, 0.0f});
    Engine::MeshRenderer* gone = Wall("Gone", {10.0f, 0.0f, 0.0f});
    // The renderer that will be destroyed sits between the two live ones, so b gets its texture
    // only if the changer goes on past the dead entry.
    changer->renderers = {a, gone, b};
    auto red = std::make_shared<Engine::Texture>("Textures/red.png");
    auto blue = std::make_shared<Engine::Texture>("Textures/blue.png");
    changer->SetTextures({red, blue});
    world.DestroyImmediate(gone->Owner());
    EXPECT_EQ(changer->Description(), "[DiffuseChanger] Changer");

    // With two textures the valid teams are 0 and 1, so these are the nearest values outside each
    // end.
    for (int team : {-1, 2}) {
        changer->Reaction(Message::SetTeam, {team});
        EXPECT_EQ(a->Material()->MainTexture(), nullptr) << team;
    }
    changer->Reaction(Message::SetTeam, {1});
    EXPECT_EQ(a->Material()->MainTexture(), blue);
    EXPECT_EQ(b->Material()->MainTexture(), blue);
    EXPECT_EQ(normal->MainTexture(), nullptr); // the shared material is left alone
    // A second team replaces the first one's texture, so the choice is not limited to one change.
    changer->Reaction(Message::SetTeam, {0});
    EXPECT_EQ(b->Material()->MainTexture(), red);
}

} // namespace
