#pragma once

#include "engine/input/CursorLockMode.h"
#include "engine/platform/FrameInput.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/IScreen.h"
#include "engine/ui/Screen.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine::Platform {

/// Told once a requested screenshot is written (true) or could not be (false; the back end logged
/// why).
using CaptureDone = std::function<void(bool saved)>;

/// A platform back end: the window the frames are painted in, its frame pacing, the input it
/// feeds, the screen size and safe area, screenshots and the sound device. The program's frame
/// is: PollEvents, step the world, Present the canvas's draw list, WaitForNextFrame. The headless
/// one (the default, and the one of tests) paints nothing and does not wait.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    /// A short name for log lines ("headless", "window").
    virtual std::string_view Name() const = 0;
    /// Desktop or phone.
    virtual PlatformKind Kind() const = 0;
    /// True when frames are painted somewhere a person sees them.
    virtual bool HasWindow() const = 0;
    /// The screen the canvases cover.
    virtual UI::IScreen& Screen() = 0;
    /// The input it feeds: named buttons and pointers for the canvas, keys and touches read directly.
    virtual FrameInput& Input() = 0;

    /// Takes what happened since the last call: input for the next frame, a new size, a close request.
    virtual void PollEvents() = 0;
    /// True once the player asked to close (a window's close button); the program then quits as it
    /// does on SIGTERM, saving first.
    virtual bool QuitRequested() const = 0;
    /// Paints a frame's draw list and shows it. Screenshots asked for before are taken from it.
    virtual void Present(const UI::DrawList& list) = 0;
    /// Waits until the next frame is due (the display's refresh); gives the seconds since the
    /// previous call (0 for the first).
    virtual double WaitForNextFrame() = 0;

    /// Asks for the next painted frame to be saved as a PNG file at a full path; done is told at
    /// the end of that frame. False, logged and without a call of done, when there is nothing to
    /// capture (no window).
    virtual bool CaptureScreenshot(const std::filesystem::path& file, CaptureDone done) = 0;
    /// Opens the sound device the audio back end plays on; false (logged) when there is none, and
    /// the game stays silent. Headless there is never one.
    virtual bool OpenAudioDevice() = 0;
    /// Holds the mouse pointer as the input system's cursor asks: locked (hidden, only movement
    /// reported), confined to the window, or free, and shown or hidden. Nothing without a window.
    virtual void ApplyCursor(Input::CursorLockMode /*mode*/, bool /*visible*/) {}
};

} // namespace Engine::Platform
