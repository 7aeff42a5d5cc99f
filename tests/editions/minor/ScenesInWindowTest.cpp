// The rifle duel and a cube build in a real window (skipped without a display; CI runs it under
// Xvfb): each scene as the program shows it, photographed. The cube build places blue blocks, then
// red ones a stage above, through the page router, as the fixed camera's taps do. With
// QORV_UPDATE_SCREENSHOTS=<folder> (relative to the source tree, e.g. docs/screenshots) the
// pictures are kept there as Kestrum.png and Brindo.png.

#include "tests/editions/minor/MinorTestSupport.h"
#include "tests/support/SourceDir.h"

#include "action/units/cameras/FixedCamera.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUI.h"
#include "core/utilities/ObjectUtilities.h"
#include "core/types/Page.h"
#include "data/profile/ProfileBase.h"
#include "editions/minor/brindo/FieldController.h"
#include "editions/minor/brindo/ItemCube.h"
#include "editions/minor/brindo/PanelCubes.h"
#include "engine/ui/Toggle.h"
#include "engine/Assets.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace Qorv;
namespace fs = std::filesystem;

namespace {

// Drives the world through a real desktop window: SetUp opens it, Start loads a scene, Frames
// paints it and Photograph saves what was painted. The platform and the world are null until SetUp
// and Start have made them.
class EditionScenesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from here, before the asset root changes or a window opens. TearDown
        // still runs afterwards and finds platform null.
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(fs::path(Qorv::Testing::SourceDir()) / "assets");
        QorvMinorTest::RegisterSceneComponents();
        Engine::Desktop::WindowOptions options;
        options.title = "Qorv minor editions";
        options.settings.width = 540;
        options.settings.height = 960;
        std::string why;
        platform = Engine::Desktop::DesktopPlatform::Open(options, why);
        ASSERT_NE(platform, nullptr) << why;
        // The current platform is a plain pointer shared by the process, while the fixture keeps
        // ownership; TearDown has to clear it before the platform is destroyed.
        Engine::Platform::Platform::SetCurrent(platform.get());
    }
    void TearDown() override {
        // The world is destroyed while its window still exists, then the shared pointer is
        // cleared, and only then is the platform released.
        world.reset();
        if (platform) {
            Engine::Platform::Platform::SetCurrent(nullptr);
            platform.reset();
            Engine::Assets::SetRoot(previousAssets);
        }
    }

    void Start(const std::string& scene) {
        world = std::make_unique<Engine::World>();
        ASSERT_FALSE(Engine::SceneLoader::LoadScene(*world, "scenes/" + scene + ".json").empty());
        auto* profile = ExtensionsBase::Instance<ProfileBase>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        // Allows 120 frames, two seconds of scene time, for the profile to load. The ten frames
        // after it let the first page come up before a test looks.
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Frames(1);
        ASSERT_TRUE(profile->IsLoaded());
        Frames(10);
    }
    // The draw list is taken after the step, so the picture shows the state that step produced.
    // Scene time advances 1/60 s a frame however long the painting takes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform->PollEvents();
            world->Step(1.0 / 60.0);
            platform->Present(Engine::UI::CanvasSystem::Of(*world).GetDrawList());
        }
    }
    // Photographs the next painted frame; keeps a copy when asked to.
    void Photograph(const std::string& name) {
        const fs::path file = folder.Path() / (name + ".png");
        bool saved = false;
        // The capture is only requested here; the frames presented next carry it out. The callback
        // writes to a local variable, so it has to run before this function returns.
        ASSERT_TRUE(platform->CaptureScreenshot(file, [&saved](bool ok) { saved = ok; }));
        Frames(2);
        ASSERT_TRUE(saved) << file;
        // A blank picture compresses to very little, so the size serves as a rough sign that
        // something was drawn.
        ASSERT_GT(fs::file_size(file), 10000u) << "a painted frame";
        const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS");
        if (!update || !*update) return;
        fs::path keep(update);
        if (!keep.is_absolute()) keep = fs::path(Qorv::Testing::SourceDir()) / keep;
        fs::create_directories(keep);
        // Without the overwrite option the copy would fail once a picture from an earlier run is
        // in the folder.
        fs::copy_file(file, keep / (name + ".png"), fs::copy_options::overwrite_existing);
    }
    Engine::SceneObject* Find(const std::string& name) const {
        for (Engine::SceneObject* root : world->Roots()) {
            if (root->Name() == name) return root;
            if (Engine::SceneObject* found = ExtensionMethods::FindRecursively(root, name)) return found;
        }
        return nullptr;
    }

    Engine::TempDataFolder folder;
    fs::path previousAssets;
    std::unique_ptr<Engine::Desktop::DesktopPlatform> platform;
    std::unique_ptr<Engine::World> world;
};

TEST_F(EditionScenesWindow, TheRifleDuelShowsTheRifleChoiceOverTheDuelMap) {
    // Created before Start, so errors logged while the scene loads are counted too.
    Engine::LogCapture log;
    Start("Kestrum");
    EXPECT_EQ(ExtensionsBase::Instance<IUI>(StaticType::UI)->CurrentPage(), Page::Login);
    Photograph("Kestrum");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(EditionScenesWindow, ACubeBuildOverTwoStagesShowsTheStageBelowSeeThrough) {
    Engine::LogCapture log;
    Start("Brindo");
    Engine::SceneObject* ground = Find("Ground");
    auto* camera = Find("CameraRig")->GetComponent<FixedCamera>();
    ASSERT_TRUE(ground && camera);
    // Sends the hit straight to the UI service with a chosen point, without casting a ray, so the
    // camera's view does not decide which cell is meant.
    auto tap = [&](float x, float y, float z) {
        ExtensionsBase::Reaction(StaticType::UI, Message::Hit, {glm::vec3(x, y, z), ground});
    };
    // Five columns by four rows give 20 taps at cell centres: x = -2 taps at -1.5, inside cell -2.
    // Each cell is tapped once, because a second tap would take its block away.
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 1; ++z) tap(x + 0.5f, 0.0f, z + 0.5f);
    // The palette's red kind for the stage above.
    auto* palette = Find("Palette")->GetComponent<BRINDO::PanelCubes>();
    ASSERT_EQ(palette->Items().size(), 4u);
    // The items are held by their interface, hence the cast. Switching the toggle on changes the
    // kind that later taps place.
    dynamic_cast<CUBES::ItemCube*>(palette->Items()[0])->toggle->SetIsOn(true);
    // The stage must change before the next taps, since a point off the current stage places
    // nothing. Sixty frames give the camera a second to get there.
    camera->Move(1);
    Frames(60);
    // Three cells in a row at z = -1, then one at (0, 0) in front of the middle one: four
    // different cells, so no tap undoes another.
    for (int x = -1; x <= 1; ++x) tap(x + 0.5f, 1.0f, -0.5f);
    tap(0.5f, 1.0f, 0.5f);
    Frames(5);
    auto* field = Find("Field")->GetComponent<BRINDO::FieldController>();
    EXPECT_EQ(field->CubesOf(0).size(), 20u);
    EXPECT_EQ(field->CubesOf(1).size(), 4u);
    // The ground of the stage hides the stage below: hidden, it shows that stage see-through.
    ExtensionsBase::Reaction(StaticType::UI, Message::Button, {ButtonKey::Tab, ButtonMode::Up});
    // The ground's new state needs a painted frame before the picture is taken.
    Frames(2);
    EXPECT_FALSE(ground->ActiveSelf());
    Photograph("Brindo");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
