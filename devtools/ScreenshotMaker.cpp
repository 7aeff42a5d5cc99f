/*
 * Polls the input each frame and, on the trigger, asks the platform to save the screen as a PNG
 * named after the clock. OnStarted settles the folder and creates it, and MakeScreen builds the
 * file name and starts the capture; the outcome arrives in a callback, which logs only a success.
 */
#include "devtools/ScreenshotMaker.h"

#include "core/program/CurrentTime.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace Qorv {

namespace fs = std::filesystem;
using Engine::Platform::Platform;
using Engine::Platform::PlatformKind;
using Engine::Platform::TouchPhase;

namespace {

// The clock's seconds as the file name shows them: the shortest text that reads back as the same
// number, never in exponent form ("1700000000", "1700000000.25").
std::string SecondsText(double seconds) {
    if (!std::isfinite(seconds)) return "0";
    // Fixed notation can need 309 digits for the largest double and more than 320 characters for a
    // tiny one, so 400 holds any finite value and the conversion cannot run out of room.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds, std::chars_format::fixed);
    return std::string(buffer.data(), written.ptr);
}

} // namespace

std::string ScreenshotMaker::ScreenshotFolder() {
    fs::path data = Engine::Files::Root();
    if (data.empty()) return {};
    // A closing slash makes the last path part empty, and parent_path would then only strip the
    // slash. "/app/data/" becomes "/app/data" first, so the result is "/app/Screenshots/".
    if (data.filename().empty()) data = data.parent_path();
    // The data folder's parent, written out: "<data>/../Screenshots/".
    return (data.parent_path() / "Screenshots").string() + "/";
}

void ScreenshotMaker::OnStarted() {
    path = ScreenshotFolder();
    if (path.empty()) {
        Engine::Log::Error(Description() + ": there is no data folder, so no folder for screenshots", this);
        return;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        Engine::Log::Error(Description() + ": the screenshot folder '" + path + "' could not be made (" + ec.message() + ")",
                           this);
}

// Fingers held down do not fire again, since a later frame has no new touch among them. A
// touchesCount of 0 never fires on a phone: there is no touch to find.
bool ScreenshotMaker::Triggered() const {
    Engine::Platform::IPlatform& platform = Platform::Current();
    const Engine::Platform::FrameInput& input = platform.Input();
    if (platform.Kind() != PlatformKind::Mobile) return input.GetKeyDown(keyCode);
    const int count = input.TouchCount();
    if (count != touchesCount) return false;
    for (int i = 0; i < count; ++i)
        if (input.GetTouch(i).phase == TouchPhase::Began) return true;
    return false;
}

void ScreenshotMaker::OnFrame() {
    if (Triggered()) MakeScreen();
}

void ScreenshotMaker::MakeScreen() {
    if (path.empty()) path = ScreenshotFolder();
    if (path.empty()) {
        Engine::Log::Error(Description() + ": there is no data folder to put a screenshot beside", this);
        return;
    }
    const std::string file = path + "Screen_" + SecondsText(ExtensionsBase::CurrentTime()) + ".png";
    // The callback holds its own copies of the Ref and the file name, so it does not depend on
    // this function's locals or a raw this.
    Engine::Ref<ScreenshotMaker> self(this);
    Platform::Current().CaptureScreenshot(file, [self, file](bool saved) {
        if (saved) Engine::Log::Info("Screenshot saved: " + file, self.Get());
    });
}

} // namespace Qorv
