#pragma once

// The tower-building edition's scene as the program runs it with --scene Zindle, headless: the
// components registered, the scene loaded from the assets over a temporary data folder with an
// injected wall clock, stepped 1/60 s a frame until the profile has loaded and the consent is
// given. Tests play the round's side of the bus: they send ToBattle's answers, open the result
// page and watch AddMoney, RentSkin and SelectItem on the page router.

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "editions/minor/tower/ProfileZindle.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {
class DataLong;
class DataResource;
class DataTowerZindle;
}

namespace QorvTowerTest {

/// Every message the page router passed on, with its parameters.
struct Heard {
    Qorv::Message message;
    Qorv::MessageParameters parameters;
};

class ZindleScene : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;
    /// Noon of a day (2026-03-10 12:00 UTC): day changes stay clear of midnight in any zone.
    static constexpr double Noon = 1773144000.0;
    static constexpr double Day = 86400.0;

    ZindleScene();
    ~ZindleScene() override;
    void TearDown() override;

    /// The scene over the saves of the test's data folder, until the profile has loaded; with
    /// agree, past the consent onto the base page.
    void Start(bool agree = true);
    /// Saves as the program does at quit, and drops the world.
    void Quit();
    /// Quit, then Start again over the same saves.
    void Restart() {
        Quit();
        Start();
    }
    void Step(int frames = 1);
    void Seconds(double seconds);

    /// A message to the page router, as a window sends it.
    static void ToUI(Qorv::Message message, const Qorv::MessageParameters& parameters = {});
    /// RequestPage [page ...] and two frames.
    void Request(const Qorv::MessageParameters& parameters);
    Qorv::Page CurrentPage() const;

    /// An object by name anywhere in the scene (inactive ones too); a failure without one.
    Engine::SceneObject* Named(const std::string& name) const;
    /// An object by a path of child names below a named one.
    Engine::SceneObject* At(const std::string& name, const std::string& path) const;
    /// The first component of class T in the scene (inactive objects too).
    template <class T>
    T* Find() const {
        for (Engine::SceneObject* root : world->Roots())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    bool Shown(const std::string& name) const;
    std::string TextOf(Engine::SceneObject* object) const;
    /// A pointer press and release on the object's centre, a frame each.
    void Tap(Engine::SceneObject* object);
    /// Tap, then the frames of the press tween.
    void Press(Engine::SceneObject* object);

    Qorv::DataResource& Gold();
    Qorv::DataLong& Long(const std::string& id);
    Qorv::DataTowerZindle& Tower();
    size_t HeardCount(Qorv::Message message) const;
    /// The lines of the log at error level that are not in the list of expected ones.
    std::vector<std::string> UnexpectedErrors(const std::vector<std::string>& expected = {}) const;

    Engine::LogCapture log;
    Engine::ManualClock clock{Noon};
    Engine::TempDataFolder folder;
    std::unique_ptr<Engine::World> world;
    Qorv::ProfileZindle* profile = nullptr;
    std::vector<Heard> heard;
    /// Runs after every frame (a window test paints the frame there).
    std::function<void()> afterFrame;

private:
    std::filesystem::path previousAssets;
    std::shared_ptr<Engine::Object> watcher;
};

} // namespace QorvTowerTest
