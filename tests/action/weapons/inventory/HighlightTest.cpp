// The crosshair's highlight: what the screen-centre ray meets is switched on in its team's
// colour and announced, and switched off when the ray leaves it; the zoom fade; texture sets.

#include "tests/action/units/NetworkDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/weapons/contracts/IHighlightable.h"
#include "action/weapons/highlight/AlphaTweener.h"
#include "action/weapons/highlight/RaycastHighlighter.h"
#include "action/weapons/highlight/TextureVariant.h"
#include "action/weapons/highlight/TextureMap.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/cameras/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Qorv;
using namespace Qorv::HIGHLIGHTING;

/// A highlightable object that records its colour.
class Target : public Engine::Behaviour, public IHighlightable {
public:
    int team = 0;
    bool on = false;
    // Gets one entry for each switching on, so its size shows whether a target was switched on
    // more than once.
    std::vector<Engine::UI::Color> colours;
    int offs = 0;

    std::string Label() const override { return Name(); }
    Engine::SceneObject* Pivot() const override { return Owner(); }
    int Team() const override { return team; }
    bool IsOn() const override { return on; }
    void On(Engine::UI::Color colour) override {
        on = true;
        colours.push_back(colour);
    }
    void Off() override {
        on = false;
        ++offs;
    }
};

// Puts a camera and the highlighter on one object and lets the tests place targets in front of it.
// One step is enough for the ray to be cast and the change to be announced.
class HighlightTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        // The headless screen is shared by all tests, so its size is kept here and put back in
        // TearDown.
        previousSize = {Engine::UI::Screen::Headless().Width(), Engine::UI::Screen::Headless().Height()};
        Engine::UI::Screen::Headless().SetSize(1080, 1920);
        teams = Create<QorvActionTest::RecordingTeamManager>("Teams");
        // Only team 2 is given a colour here. A target of team 0 is expected in plain white.
        teams->colors[2] = Engine::UI::Color(1.0f, 0.0f, 0.0f, 1.0f);
        Engine::SceneObject* eye = world.CreateObject("Eye");
        camera = eye->AddComponent<Engine::Camera>();
        highlighter = eye->AddComponent<RaycastHighlighter>();
        highlighter->camera.Reset(camera);
        // Bit 0 alone: the ray meets layer 0 and passes through the other layers.
        highlighter->mask = 1 << 0;
        highlighter->AddSubscriber(&watcher);
    }

    /// A highlightable root whose collider sits on a child part, straight ahead at distance z.
    Target* Ahead(const std::string& name, float z, int team = 0) {
        // The target component sits on the root and the collider on its child, so the highlighter
        // has to find its way from the part it hit up to the root.
        Engine::SceneObject* root = world.CreateObject(name);
        root->SetLocalPosition({0.0f, 0.0f, z});
        Engine::SceneObject* part = world.CreateObject("Part", root);
        part->AddComponent<Engine::BoxCollider>();
        auto* target = root->AddComponent<Target>();
        target->team = team;
        return target;
    }

    void TearDown() override { Engine::UI::Screen::Headless().SetSize(previousSize.x, previousSize.y); }

    glm::ivec2 previousSize{0};
    QorvActionTest::RecordingTeamManager* teams = nullptr;
    Engine::Camera* camera = nullptr;
    RaycastHighlighter* highlighter = nullptr;
    QorvTest::BusWatcher watcher;
};

TEST_F(HighlightTest, TheRayThroughTheCentreSwitchesTheRootOnAndOffAndTellsOfEachChange) {
    Target* first = Ahead("First", 5.0f, 2);
    Step();
    // Half of 1080 by 1920.
    EXPECT_EQ(highlighter->ScreenPoint(), glm::vec3(540.0f, 960.0f, 0.0f));
    EXPECT_EQ(highlighter->Highlighted(), first);
    ASSERT_EQ(first->colours.size(), 1u);
    EXPECT_EQ(first->colours[0], Engine::UI::Color(1.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_EQ(watcher.received.size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<IHighlightable*>(watcher.received[0].parameters, 0), first);

    // Straight from one to another: the leaving first, then the new one, in one frame.
    Target* second = Ahead("Second", 8.0f);
    // First stood nearer, at 5 against 8, and would have hidden Second. Moving it 20 to the side
    // clears the ray.
    first->Owner()->SetLocalPosition({20.0f, 0.0f, 5.0f});
    Step();
    EXPECT_EQ(highlighter->Highlighted(), second);
    EXPECT_EQ(first->offs, 1);
    // One message from before and two from this frame: an empty one for the leaving, then one with
    // the new target.
    ASSERT_EQ(watcher.received.size(), 3u);
    EXPECT_TRUE(watcher.received[1].parameters.Empty());
    EXPECT_EQ(ExtensionMethods::Get<IHighlightable*>(watcher.received[2].parameters, 0), second);
    EXPECT_EQ(second->colours, std::vector<Engine::UI::Color>{Engine::UI::Color(1.0f)});

    Step();
    // Staying on the same target is no change, so nothing more is sent.
    EXPECT_EQ(watcher.received.size(), 3u);

    // Destroyed while highlighted: its leaving is still told.
    world.Destroy(second->Owner());
    Step(2);
    // Second is gone by now and its own counters cannot be read, so the leaving shows only in the
    // highlighter and its messages.
    EXPECT_EQ(highlighter->Highlighted(), nullptr);
    ASSERT_EQ(watcher.received.size(), 4u);
    EXPECT_TRUE(watcher.received[3].parameters.Empty());
}

TEST_F(HighlightTest, FarOrMaskedObjectsAreNeverHighlighted) {
    // Straight ahead like the others, so only its distance keeps it out.
    Target* far = Ahead("Far", 510.0f);
    Target* masked = Ahead("Masked", 5.0f);
    // The layer is set on the child because the collider sits there. Layer 3 is bit value 8, which
    // the mask of 1 does not contain.
    masked->Owner()->Child(0)->SetLayer(3);
    Step(2);
    EXPECT_EQ(highlighter->Highlighted(), nullptr);
    EXPECT_TRUE(far->colours.empty());
    EXPECT_TRUE(masked->colours.empty());
    EXPECT_TRUE(watcher.received.empty());

    masked->Owner()->Child(0)->SetLayer(0);
    Step();
    // Nothing but the layer was changed, which proves that the mask had kept it out.
    EXPECT_EQ(highlighter->Highlighted(), masked);
}

TEST_F(HighlightTest, TheLensCameraLendsItsFieldOfView) {
    Engine::SceneObject* lens = world.CreateObject("Lens");
    auto* zoomed = lens->AddComponent<Engine::Camera>();
    zoomed->SetFieldOfView(20.0f);
    // The highlighter's own camera takes over the angle of this one during the step.
    highlighter->fovCamera.Reset(zoomed);
    Step();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 20.0f);
}

TEST_F(HighlightTest, AZoomFadesTheRenderersAndAnythingElseRestoresThem) {
    Engine::SceneObject* wall = world.CreateObject("Wall");
    auto* renderer = wall->AddComponent<Engine::MeshRenderer>();
    auto shared = std::make_shared<Engine::Material>("Brick");
    shared->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    renderer->SetSharedMaterial(shared);
    auto* fader = wall->AddComponent<AlphaTweener>();
    // The second reference is empty and has to be passed over.
    fader->renderers = {Engine::Ref<Engine::Renderer>(renderer), Engine::Ref<Engine::Renderer>()};

    struct Case {
        MessageParameters parameters;
        float alpha;
    };
    // The zoom is switched on a second time so that the message without a flag has a fade to undo;
    // it must restore the alpha just as false does.
    for (const Case& c : {Case{{true}, 0.1f}, Case{{false}, 1.0f}, Case{{true}, 0.1f}, Case{{}, 1.0f}}) {
        fader->Reaction(Message::Zoom, c.parameters);
        EXPECT_FLOAT_EQ(renderer->Material()->Color().a, c.alpha);
        // Only the alpha may change; green stands for the rest of the colour.
        EXPECT_FLOAT_EQ(renderer->Material()->Color().g, 0.4f);
    }
    // The shared material is left alone.
    EXPECT_FLOAT_EQ(shared->Color().a, 1.0f);
}

TEST(TextureVariantTest, AppliesItsMapsInOrderToTheirProperties) {
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    // The asset root is global, so it is kept here and put back after the maps are applied.
    const std::filesystem::path previousRoot = Engine::Assets::Root();
    Engine::Assets::SetRoot(folder.Path());
    std::filesystem::create_directories(folder.Path() / "Textures");
    // The files hold only a short text, so the checks rest on texture names and not on pixels.
    for (const char* file : {"Textures/blood_a.png", "Textures/blood_b.png"}) std::ofstream(folder.Path() / file) << "png";

    Engine::Material material("Decal");
    TextureVariant variant;
    // The main texture is named twice, first with blood_a and then with blood_b, so the later map
    // must win. The last map names a file that was not created.
    for (auto [name, texture] : {std::pair{"_MainTex", "Textures/blood_a"}, std::pair{"_BumpMap", "Textures/blood_b"},
                                 std::pair{"_MainTex", "Textures/blood_b"}, std::pair{"_Mask", "Textures/none"}}) {
        TextureMap map;
        map.name = name;
        map.texture = texture;
        variant.textures.push_back(map);
    }
    variant.Apply(material);
    // Restored before the checks, since a failed ASSERT leaves the test at once and would skip it.
    Engine::Assets::SetRoot(previousRoot);

    ASSERT_NE(material.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material.GetTexture("_MainTex")->Name(), "blood_b");
    ASSERT_NE(material.GetTexture("_BumpMap"), nullptr);
    EXPECT_EQ(material.GetTexture("_BumpMap")->Name(), "blood_b");
    // A missing file leaves its property unset and logs an error, while the other maps are still
    // applied.
    EXPECT_EQ(material.GetTexture("_Mask"), nullptr);
    EXPECT_TRUE(log.Contains("Textures/none", Engine::LogLevel::Error));
}

} // namespace
