#pragma once

// A walk through every window of the shipped scene, each opened on its page as a menu button opens
// it, checked through the draw list (devtools/ScreenCheck.h) and closed by the back key. The walk is
// played by a SessionDriver, headless or in a window (where a caller may save a screenshot of each).

#include "devtools/ScreenCheck.h"
#include "tests/apps/SessionDriver.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace QorvSessionTest {

class ScreenWalk {
public:
    /// What a walk saw: the windows it opened (by object name) and every finding, one line each
    /// ("<window>: <element>: <problem and figure>").
    struct Report {
        std::vector<std::string> windowsOpened;
        std::vector<std::string> findings;
    };

    /// A walk over dataDir with a headless screen of width x height pixels; in a window the window
    /// keeps its own size.
    ScreenWalk(std::filesystem::path dataDir, Engine::ManualClock& clock, int width, int height, bool window = false);

    /// Starts a new player's run, agrees to the privacy policy, takes the day's bonus and waits on
    /// the board; false (a test failure) when it does not get there.
    bool StartAtTheBoard();
    /// Starts a run of another scene (the kids' one) and lets it settle; false (a test failure)
    /// when it does not start.
    bool StartScene(const std::string& scene);
    /// Opens, checks and closes every window in turn, and taps and checks each of its tabs. shown,
    /// when given, is called while each window stands open and checked (with the window's object
    /// name) and on each of its tabs (the window's name and the tab's, "WindowShopTessarkTabOthers").
    Report EveryWindow(const std::function<void(const std::string&)>& shown = {});
    /// Checks the screen under the windows (the board, the kids' map), named name.
    Report TheBoard(const std::string& name = "Board");
    /// The kids' scene as a child goes through it: the consent, the map, the parents' gate and the
    /// settings behind it, the first location's level choice
    /// (closed by the back key), and the first screen of each of its levels, reached by its icon
    /// and left by the navigation's way back to the location. shown is called with each screen's
    /// name while it is shown.
    Report KidsScreens(const std::function<void(const std::string&)>& shown = {});
    /// The kids' parents' gate from the map's parents' button, answered right, and the settings
    /// it opens, closed by the back key; shown is called with "ParentsGate" and "KidsSettings".
    Report ParentsScreens(const std::function<void(const std::string&)>& show);
    /// Quits the run, saving.
    void Quit() { driver.Quit(); }

    SessionDriver& Driver() { return driver; }

private:
    // One wheel notch over each list of the window that has more than it shows moves it far
    // enough to be read (and back); what does not, named.
    std::vector<std::string> WheelScrolls(Engine::SceneObject* window);
    // Taps every tab of the open window in turn and checks the screen each shows (scope names the
    // window; shown, when given, is called with the window's and the tab's name joined); a tab
    // that cannot be tapped or that closes its window, named.
    std::vector<std::string> EveryTab(const Engine::Ref<Engine::SceneObject>& window, const Qorv::ScreenCheckScope& scope,
                                      const std::function<void(const std::string&)>& shown);

    SessionDriver driver;
};

} // namespace QorvSessionTest
