#pragma once

#include "engine/platform/FrameInput.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/IScreen.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <filesystem>
#include <string_view>

namespace Engine::Platform {

/// The platform of tests and of the headless program: the UI's headless screen and input, nothing
/// painted, no waiting, nothing to capture, no sound device.
class HeadlessPlatform final : public IPlatform {
public:
    HeadlessPlatform() : input(UI::Input::Headless()) {}

    std::string_view Name() const override { return "headless"; }
    PlatformKind Kind() const override { return kind; }
    /// Lets a test stand in for a phone.
    void SetKind(PlatformKind value) { kind = value; }
    bool HasWindow() const override { return false; }
    UI::IScreen& Screen() override { return UI::Screen::Headless(); }
    FrameInput& Input() override { return input; }
    void PollEvents() override {}
    bool QuitRequested() const override { return false; }
    void Present(const UI::DrawList&) override {}
    double WaitForNextFrame() override { return 0.0; }
    /// Logs that there is nothing to capture; writes no file.
    bool CaptureScreenshot(const std::filesystem::path& file, CaptureDone done) override;
    bool OpenAudioDevice() override { return false; }

private:
    PlatformKind kind = PlatformKind::Desktop;
    FrameInput input;
};

} // namespace Engine::Platform
