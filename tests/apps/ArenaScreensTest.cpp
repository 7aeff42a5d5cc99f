// The shooter's screens as a player reads them: the login, the lobby, the maps, the hangar, the
// cloakroom, the weapon shop and its confirmation, each opened through the canvas and checked
// through the draw list (readable texts, pictures present), headless at two screen sizes; and once
// more in a real window (skipped without a display), where each is photographed and the pictures
// are checked where it matters. With QORV_UPDATE_SCREENSHOTS=<folder> (relative to the source
// tree, e.g. docs/screenshots) the pictures are kept there as Arena<Screen>.png.

#include "tests/apps/ScreenshotPixels.h"
#include "tests/apps/SessionDriver.h"

#include "devtools/ScreenCheck.h"
#include "devtools/PictureColours.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/ManualClock.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace {

using QorvSessionTest::SessionDriver;
using QorvWindowTest::PixelAt;

// Plays the screens in order; shown is called on each with its name and its window's object.
class ArenaWalk {
public:
    ArenaWalk(const std::filesystem::path& data, Engine::ManualClock& clock, bool window) : driver(data, clock) {
        driver.scene = "Arena";
        driver.window = window;
    }

    void Walk(const std::function<void(const std::string&, Engine::SceneObject*)>& shown) {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.StepUntil([] { return SessionDriver::At("Login/Panel")->ActiveInHierarchy(); }, 2.0));
        shown("Login", SessionDriver::At("Login"));
        TypeInto("Login/Panel/Name", "Sniper");
        TypeInto("Login/Panel/Password", "secret");
        shown("LoginTyped", SessionDriver::At("Login"));
        ASSERT_TRUE(driver.Tap("Login/Panel/SignIn"));
        shown("Lobby", SessionDriver::At("Lobby"));
        ASSERT_TRUE(driver.Tap("Lobby/ToMaps"));
        shown("Maps", SessionDriver::At("Maps"));
        ASSERT_TRUE(driver.Tap("Maps/Back"));
        ASSERT_TRUE(driver.Tap("Lobby/ToHangar"));
        shown("Hangar", SessionDriver::At("Hangar"));
        ASSERT_TRUE(driver.Tap("Hangar/ToCloakroom"));
        shown("Cloakroom", SessionDriver::At("Cloakroom"));
        ASSERT_TRUE(driver.Tap("Cloakroom/Back"));
        ASSERT_TRUE(driver.Tap("Hangar/Back"));
        ASSERT_TRUE(driver.Tap("Lobby/ToShop"));
        ASSERT_TRUE(driver.Tap("Shop/Rows/Content/02_smg"));
        driver.Step(0.6);
        shown("Shop", SessionDriver::At("Shop"));
        ASSERT_TRUE(driver.Tap("Shop/Detail/Buy"));
        shown("ShopConfirm", SessionDriver::At("Apply"));
        ASSERT_TRUE(driver.Tap("Apply/Panel/Cancel"));
        driver.Quit();
    }

    SessionDriver driver;

private:
    // A tap to focus the field, then the keys: the window's own in a window.
    void TypeInto(std::string_view path, std::string_view text) {
        ASSERT_TRUE(driver.Tap(path));
        if (Engine::Desktop::DesktopPlatform* window = driver.Session()->Window()) window->Input().Text(text);
        else Engine::UI::Input::Headless().Type(text);
        driver.Frame();
    }
};

std::vector<std::string> Check(const std::string& name, Engine::SceneObject* root) {
    static Qorv::PictureColours pictures;
    std::vector<std::string> out;
    Engine::UI::CanvasSystem* canvases = Engine::UI::CanvasSystem::Current();
    if (!canvases) return {name + ": no canvas"};
    Qorv::ScreenCheckScope scope;
    scope.window = name;
    scope.windowRoot = root;
    scope.raycastTop = [canvases](glm::vec2 at) { return canvases->RaycastTop(at).object.Get(); };
    scope.screen = glm::vec2(Engine::UI::Screen::Width(), Engine::UI::Screen::Height());
    for (const Qorv::ScreenFinding& finding : Qorv::CheckScreen(canvases->GetDrawList(), scope, pictures))
        out.push_back(finding.ToString());
    return out;
}

TEST(ArenaScreens, EveryScreenReadsAtBothSizes) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{360, 640}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        Engine::LogCapture log;
        Engine::TempDataFolder folder;
        Engine::ManualClock clock;
        ArenaWalk walk(folder.Path(), clock, false);
        Engine::UI::Screen::Headless().SetSize(size.width, size.height);
        std::vector<std::string> seen;
        walk.Walk([&](const std::string& name, Engine::SceneObject* root) {
            seen.push_back(name);
            ASSERT_NE(root, nullptr) << name;
            EXPECT_TRUE(root->ActiveInHierarchy()) << name << " is not on the screen";
            for (const std::string& finding : Check(name, root)) ADD_FAILURE() << finding;
        });
        EXPECT_EQ(seen.size(), 8u);
    }
}

// The centre of an object as a fraction of the window.
glm::vec2 Where(std::string_view path) {
    const glm::vec2 centre = SessionDriver::Centre(SessionDriver::At(path));
    return {centre.x / static_cast<float>(Engine::UI::Screen::Width()),
            1.0f - centre.y / static_cast<float>(Engine::UI::Screen::Height())};
}

TEST(ArenaScreensInWindow, EveryScreenIsPhotographedAndLooksAsItShould) {
    if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    std::filesystem::path shots = folder.Path() / "shots";
    if (const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS"); update && *update)
        shots = std::filesystem::path(update).is_absolute() ? std::filesystem::path(update)
                                                            : std::filesystem::path(Qorv::Testing::SourceDir()) / update;
    std::filesystem::create_directories(shots);
    ArenaWalk walk(folder.Path() / "data", clock, true);
    struct Probe {
        std::string path;
        bool green;
    };
    // Where each picture must show a button of the colour it has: the sign-in and to-battle
    // buttons are green, the back buttons grey, the shop's buy green.
    const std::map<std::string, std::vector<Probe>> probes{
        {"LoginTyped", {{"Login/Panel/SignIn", true}}},
        {"Maps", {{"Maps/ToBattle", true}, {"Maps/Back", false}}},
        {"Shop", {{"Shop/Detail/Buy", true}, {"Shop/Back", false}}},
        {"ShopConfirm", {{"Apply/Panel/Apply", true}}}};
    size_t photographed = 0;
    walk.Walk([&](const std::string& name, Engine::SceneObject* root) {
        Engine::Desktop::DesktopPlatform* window = walk.driver.Session()->Window();
        ASSERT_NE(window, nullptr);
        for (const std::string& finding : Check(name, root)) ADD_FAILURE() << finding;
        const std::filesystem::path file = shots / ("Arena" + name + ".png");
        bool written = false;
        window->CaptureScreenshot(file, [&](bool saved) { written = saved; });
        walk.driver.Frame();
        walk.driver.Frame();
        ASSERT_TRUE(written) << name;
        ++photographed;
        auto found = probes.find(name);
        if (found == probes.end()) return;
        for (const Probe& probe : found->second) {
            SCOPED_TRACE(name + ": " + probe.path);
            const glm::vec2 at = Where(probe.path);
            const SDL_Color colour = PixelAt(file, at.x, at.y - 0.02f);
            if (probe.green) EXPECT_GT(colour.g, colour.r + 30) << "a green button";
            else EXPECT_LT(std::abs(int(colour.r) - int(colour.b)), 40) << "a grey button";
        }
    });
    EXPECT_EQ(photographed, 8u);
}

} // namespace
