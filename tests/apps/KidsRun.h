#pragma once

// The program's session over the kids' scene, stepped by hand on the test's clock at 60 frames a
// second, on a headless 1080 x 1920 screen, with the pointer moved as a child's finger would.

#include "tests/apps/SessionDriver.h"

#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "tests/support/SourceDir.h"

namespace KidsLevelPlays {

class KidsRun {
public:
    static constexpr double Frame = 1.0 / 60.0;

    /// A session whose data lives in dir; the random draws start from seed.
    KidsRun(std::filesystem::path dir, Engine::ManualClock& clock, uint64_t seed = QorvSessionTest::SessionDriver::RandomSeed)
        : dir(std::move(dir)), clock(clock) {
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Screen::Headless().SetSize(1080, 1920);
        Engine::UI::Input::Headless().Reset();
        Engine::Random::Seed(seed);
    }
    ~KidsRun() {
        session.reset();
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
    }

    /// Starts the program on the kids' scene and waits for the player's profile.
    bool Start() {
        Qorv::GameOptions options;
        options.headless = true;
        options.frames = Qorv::GameOptions::MaxFrames;
        options.lengthGiven = true;
        options.scene = "Wumpe";
        options.dataDir = dir.string();
        options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
        session = std::make_unique<Qorv::GameSession>(options);
        if (!session->Start()) return false;
        return Until([] {
            auto* profile = QorvSessionTest::SessionDriver::Profile();
            return profile && profile->IsLoaded();
        }, 10.0);
    }
    void Quit() {
        Engine::UI::Input::Headless().Reset();
        session->Quit();
        session.reset();
    }
    /// One frame.
    void Step() {
        clock.Advance(Frame);
        if (!session->Step()) ADD_FAILURE() << "the session stopped stepping";
    }
    /// Frames for that long (one at least).
    void Wait(double seconds) {
        for (int i = 0, n = std::max(1, static_cast<int>(seconds / Frame + 0.5)); i < n; ++i) Step();
    }
    /// Frames until done, for at most that long; whether it is done.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (double t = 0.0; t < seconds; t += Frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// Down and up on an object a frame apart, when the pointer would hit it there within 3 s (a
    /// failure naming what covers it otherwise); then settle seconds.
    bool Tap(Engine::SceneObject* object, double settle = 0.2) {
        using QorvSessionTest::SessionDriver;
        if (!object) {
            ADD_FAILURE() << "nothing to tap";
            return false;
        }
        const glm::vec2 at = SessionDriver::Centre(object);
        // A victory's balloons fly past the navigation's buttons: a child waits for them to go by.
        Until([&] { return SessionDriver::Below(SessionDriver::TopAt(at), object); }, 3.0);
        if (!SessionDriver::Below(SessionDriver::TopAt(at), object)) {
            Engine::SceneObject* top = SessionDriver::TopAt(at);
            ADD_FAILURE() << "'" << object->Name() << "' is covered by '" << (top ? top->Name() : "nothing")
                          << "' under '" << (top && top->Parent() ? top->Parent()->Name() : "") << "' at " << at.x
                          << "," << at.y;
            return false;
        }
        Engine::UI::Input::Headless().Down(at);
        Step();
        // A balloon that flies in between the press and the release takes the release: again.
        for (int attempt = 0; attempt < 5 && !SessionDriver::Below(SessionDriver::TopAt(at), object); ++attempt) {
            Engine::UI::Input::Headless().Up(at);
            Step();
            Until([&] { return SessionDriver::Below(SessionDriver::TopAt(at), object); }, 3.0);
            Engine::UI::Input::Headless().Down(at);
            Step();
        }
        Engine::UI::Input::Headless().Up(at);
        Wait(settle);
        return true;
    }
    /// Picks an item up, carries it past the drag threshold onto the target and lets go there.
    void Drag(Engine::SceneObject* from, Engine::SceneObject* to) {
        auto& pointer = Engine::UI::Input::Headless();
        const glm::vec2 start = QorvSessionTest::SessionDriver::Centre(from);
        const glm::vec2 end = QorvSessionTest::SessionDriver::Centre(to);
        pointer.Down(start);
        Step();
        pointer.Move(start + glm::vec2(30.0f, 30.0f));
        Step();
        pointer.Move((start + end) * 0.5f);
        Step();
        pointer.Move(end);
        Step();
        pointer.Up(end);
        Step();
    }

private:
    std::filesystem::path dir;
    Engine::ManualClock& clock;
    std::unique_ptr<Qorv::GameSession> session;
};

} // namespace KidsLevelPlays
