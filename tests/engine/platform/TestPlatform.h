#pragma once

// A platform double that records the screenshots it is asked for (a test completes them), with a
// screen and input of its own and a kind a test sets; and an environment variable set for a scope.

#include "engine/platform/IPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/HeadlessInput.h"
#include "engine/ui/HeadlessScreen.h"
#include "engine/ui/IScreen.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace PlatformTest {

class TestPlatform final : public Engine::Platform::IPlatform {
public:
    struct Capture {
        std::filesystem::path file;
        Engine::Platform::CaptureDone done;
    };

    std::string_view Name() const override { return "test"; }
    Engine::Platform::PlatformKind Kind() const override { return kind; }
    bool HasWindow() const override { return true; }
    Engine::UI::IScreen& Screen() override { return screen; }
    Engine::Platform::FrameInput& Input() override { return input; }
    void PollEvents() override {}
    bool QuitRequested() const override { return false; }
    void Present(const Engine::UI::DrawList&) override {}
    double WaitForNextFrame() override { return 0.0; }
    bool CaptureScreenshot(const std::filesystem::path& file, Engine::Platform::CaptureDone done) override {
        captures.push_back({file, std::move(done)});
        return true;
    }
    bool OpenAudioDevice() override { return false; }

    /// Tells every capture asked for so far how it went.
    void Complete(bool saved) {
        for (Capture& c : captures)
            if (c.done) std::exchange(c.done, nullptr)(saved);
    }

    Engine::Platform::PlatformKind kind = Engine::Platform::PlatformKind::Desktop;
    std::vector<Capture> captures;
    Engine::UI::HeadlessScreen screen;
    Engine::UI::HeadlessInput buttons;
    Engine::Platform::FrameInput input{buttons};
};

/// Sets (or, with nullptr, unsets) an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name), had(std::getenv(name) != nullptr) {
        if (had) previous = std::getenv(name);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (had) setenv(name, previous.c_str(), 1);
        else unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    bool had;
    std::string previous;
};

} // namespace PlatformTest
