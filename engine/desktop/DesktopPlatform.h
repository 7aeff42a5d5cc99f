#pragma once

#include "engine/desktop/DisplayMode.h"
#include "engine/desktop/Painter.h"
#include "engine/desktop/SceneView.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/desktop/WindowSettings.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/HeadlessInput.h"
#include "engine/ui/IScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace Engine::Desktop {

/// The SDL2 back end: one resizable window painted with an SDL renderer (OpenGL where it works, with
/// the 3D view of the world's main camera under the canvas; else the first one that works, the
/// software renderer last), mouse, keyboard and touch input, the window's pixel size
/// as the screen (all of it safe), frames paced to the display's refresh (60 Hz when it does not
/// say), screenshots read back from the painted frame as PNG files, and the SDL sound device.
/// One window at a time.
class DesktopPlatform final : public Platform::IPlatform {
public:
    /// Opens the window; nullptr and the reason when it cannot (no display, no video driver, no
    /// renderer, a window open already).
    static std::unique_ptr<DesktopPlatform> Open(const WindowOptions& options, std::string& error);
    /// Closes the window (and stops being the current platform if it is). Screenshots still asked
    /// for are reported as not written.
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    std::string_view Name() const override { return "window"; }
    Platform::PlatformKind Kind() const override { return Platform::PlatformKind::Desktop; }
    bool HasWindow() const override { return true; }
    UI::IScreen& Screen() override;
    Platform::FrameInput& Input() override { return input; }
    void PollEvents() override;
    bool QuitRequested() const override;
    /// Paints the list; screenshots asked for are read back from it before it is shown.
    void Present(const UI::DrawList& list) override;
    double WaitForNextFrame() override { return pacer.Wait(); }
    /// Queues the capture for the next Present. The file is written as "<file>.tmp" and then renamed,
    /// so a half-written picture never carries the name.
    bool CaptureScreenshot(const std::filesystem::path& file, Platform::CaptureDone done) override;
    /// Starts SDL's sound; without a device it falls back to SDL's dummy driver (silent, with a
    /// line saying so), so that a sound back end still runs its clock.
    bool OpenAudioDevice() override;
    /// Locked: SDL's relative mouse mode (hidden, only movement reported); Confined: the window
    /// grabs the mouse; None: both off. The pointer is shown or hidden as asked.
    void ApplyCursor(Input::CursorLockMode mode, bool visible) override;

    /// The window's placement now, as the stored settings keep it (the windowed size and position
    /// stay as they were while it is full screen).
    WindowSettings CurrentSettings() const;
    /// The modes of the display the window is on, in the order SDL reports them (largest first);
    /// none (logged) when SDL cannot list them.
    std::vector<DisplayMode> DisplayModes() const;
    /// Full screen: switches the display to its mode closest to width x height; windowed: leaves
    /// full screen and sizes the window to width x height (held to the window's size limits). The
    /// canvas follows the new size. False (logged, the window as it was) when SDL refuses.
    bool SetDisplayMode(int width, int height, bool fullScreen);

    /// The painter and its counters.
    Painter& GetPainter() { return *painter; }
    /// The 3D view drawn under the canvas (see SceneView), or nullptr where the window has no OpenGL.
    const SceneView* View3D() const;
    /// SDL's id of the window (tests address events to it), its renderer's name and the pacing.
    uint32_t WindowId() const;
    std::string RendererName() const;
    const Platform::FramePacer& Pacer() const { return pacer; }

    /// Something painted over the canvas with the window's own renderer, after the draw list and
    /// before screenshots are taken (the developer windows); an empty one paints nothing.
    using Overlay = std::function<void(SDL_Renderer*)>;
    void SetOverlay(Overlay value) { overlay = std::move(value); }

private:
    struct Impl;
    DesktopPlatform();
    void UpdatePixelSize();
    void UpdateRefresh();

    std::unique_ptr<Impl> impl;
    UI::HeadlessInput buttons;
    Platform::FrameInput input{buttons};
    std::unique_ptr<Painter> painter;
    Platform::FramePacer pacer{1.0 / 60.0};
    Overlay overlay;
};

} // namespace Engine::Desktop
