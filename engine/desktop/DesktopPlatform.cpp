/*
 * Opens one SDL window and runs its frame cycle: PollEvents drains the input, Present paints the
 * 3D view, the canvas and the overlay in that order, and screenshots are read back before the
 * frame is shown. Open tries an OpenGL window first and falls back step by step to a software
 * renderer. The members of Impl are shared by all of this, and the destructor also serves as the
 * clean-up for an Open that fails midway. Sizes are held twice, in window units and in pixels, and
 * are refreshed after events and after a change of display mode.
 */
#include "engine/desktop/DesktopPlatform.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/desktop/DisplayMode.h"
#include "engine/desktop/SceneView.h"
#include "engine/desktop/WindowEvents.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/desktop/WindowView.h"
#include "engine/ui/IScreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace Engine::Desktop {

namespace {

// One window at a time: SDL's video state is the process's.
bool windowOpen = false;

// Refresh rate taken when the display does not tell its own.
constexpr int kDefaultRefresh = 60;

// The window's pixel size, all of it safe (a desktop has no notch).
class WindowScreen final : public UI::IScreen {
public:
    int Width() const override { return size.x; }
    int Height() const override { return size.y; }
    UI::Rect SafeArea() const override {
        return UI::Rect(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y));
    }
    glm::ivec2 size{1, 1};
};

// The index of SDL's OpenGL render driver, or -1.
int OpenGlDriver() {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcasecmp(info.name, "opengl") == 0) return i;
    }
    return -1;
}

std::string SdlError() {
    const char* text = SDL_GetError();
    // SDL gives an empty string when no error was recorded, which would leave the log lines ending
    // in nothing.
    return text && *text ? std::string(text) : std::string("no reason given");
}

// Writes the renderer's output as a PNG file: "<file>.tmp" first, renamed once complete.
bool SavePng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = "the window has no size (" + SdlError() + ")";
        return false;
    }
    // Three bytes a pixel: a screenshot has no transparency, whatever the window's alpha holds.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = "no memory for the picture (" + SdlError() + ")";
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0;
    if (!ok) error = "the frame could not be read back (" + SdlError() + ")";
    // Named before the picture is known to be good, so that the removal at the end covers a failed
    // write as well as a failed rename.
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (ok && IMG_SavePNG(surface, temporary.string().c_str()) != 0) {
        ok = false;
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temporary, file, ec);
        if (ec) {
            ok = false;
            error = "it could not be renamed from '" + temporary.string() + "' (" + ec.message() + ")";
        }
    }
    // With an error code given, remove does not throw, and a temporary file that was never written
    // is no error.
    if (!ok) std::filesystem::remove(temporary, ec);
    return ok;
}

} // namespace

// The SDL handles and the state that goes with them. The handles stay null until Open has made
// them, so the destructor can run at any stage.
struct DesktopPlatform::Impl {
    explicit Impl(Platform::FrameInput& input) : events(input) {}

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The 3D view; none where the window has no OpenGL.
    std::unique_ptr<SceneView> sceneView;
    WindowEvents events;
    WindowScreen screen;
    // The settings given to Open. CurrentSettings starts from them.
    WindowSettings opened;
    bool audioStarted = false;
    struct Capture {
        std::filesystem::path file;
        Platform::CaptureDone done;
    };
    // Filled by CaptureScreenshot and emptied by the next Present, or by the destructor, which
    // reports each as not saved.
    std::vector<Capture> captures;
};

DesktopPlatform::DesktopPlatform() : impl(std::make_unique<Impl>(input)) {}

std::unique_ptr<DesktopPlatform> DesktopPlatform::Open(const WindowOptions& options, std::string& error) {
    if (windowOpen) {
        error = "a window is open already";
        return nullptr;
    }
    // The program catches SIGINT and SIGTERM itself, to save before it ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // By default SDL asks an X11 window manager to stop compositing for its windows; "0" leaves
    // the desktop's compositor running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "the video driver did not start: " + SdlError();
        return nullptr;
    }
    std::unique_ptr<DesktopPlatform> platform(new DesktopPlatform());
    // From here on an early return drops platform, and its destructor frees what was made so far,
    // stops the video subsystem and clears this flag. The object must therefore not be made before
    // SDL_InitSubSystem has succeeded.
    windowOpen = true;
    Impl& impl = *platform->impl;
    impl.opened = options.settings;

    std::vector<DisplayArea> displays;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r{0, 0, 0, 0};
        // Falls back to the whole display when the usable part is not known. If both calls fail,
        // the empty area is still added, so that an index into displays stays SDL's display index.
        if (SDL_GetDisplayUsableBounds(i, &r) != 0) SDL_GetDisplayBounds(i, &r);
        displays.push_back(DisplayArea{{r.x, r.y}, {r.w, r.h}});
    }
    const WindowPlacement place = PlaceWindow(options.settings, displays);
    if (!place.note.empty()) Log::Warning("Window: " + place.note);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = place.position.x, y = place.position.y;
    if (place.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // In full screen the position only serves to choose the display; this value encodes its
        // index.
        x = y = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(place.display));
    }
    // The 3D view draws with OpenGL beside the canvas's renderer, which must then be SDL's OpenGL
    // one; a render driver asked for by name (SDL_RENDER_DRIVER) other than that one goes without.
    const char* askedDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A hint that is unset or empty leaves the choice open, which counts as wanting OpenGL.
    const bool wantGl = !askedDriver || !*askedDriver || SDL_strcasecmp(askedDriver, "opengl") == 0;
    std::string noGl;
    const int glDriver = wantGl ? OpenGlDriver() : -1;
    if (glDriver >= 0) {
        // SDL reads these attributes when it creates the window, so they have to be set before it.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        impl.window = SDL_CreateWindow(options.title.c_str(), x, y, place.size.x, place.size.y, flags | SDL_WINDOW_OPENGL);
        if (impl.window) {
            impl.renderer = SDL_CreateRenderer(impl.window, glDriver, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            if (!impl.renderer) {
                noGl = "the OpenGL renderer did not start: " + SdlError();
                // The OpenGL window goes too, so that the plain window below is made afresh
                // without that flag.
                SDL_DestroyWindow(impl.window);
                impl.window = nullptr;
            }
        } else {
            noGl = "no OpenGL window: " + SdlError();
        }
    } else if (wantGl) {
        noGl = "SDL has no OpenGL renderer";
    }
    // Reached without a window in three cases: no OpenGL driver was wanted or found, the OpenGL
    // window failed, or its renderer did.
    if (!impl.window) {
        impl.window = SDL_CreateWindow(options.title.c_str(), x, y, place.size.x, place.size.y, flags);
        if (!impl.window) {
            error = "the window could not be made: " + SdlError();
            return nullptr;
        }
    }
    SDL_SetWindowMinimumSize(impl.window, WindowSettings::MinSize, WindowSettings::MinSize);
    // With -1 SDL takes the first driver that supports the flags. The software renderer on the
    // next line is the last resort and is asked for without vsync.
    if (!impl.renderer) impl.renderer = SDL_CreateRenderer(impl.window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!impl.renderer) impl.renderer = SDL_CreateRenderer(impl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl.renderer) {
        error = "no renderer works with the window: " + SdlError();
        return nullptr;
    }
    // An empty noGl together with wantGl means the OpenGL route was taken to its end; the
    // renderer's own name is still checked before a scene view is made beside it.
    if (noGl.empty() && wantGl) {
        if (platform->RendererName() != "opengl") {
            noGl = "the renderer '" + platform->RendererName() + "' is not OpenGL";
        } else {
            // The renderer is made first, so its context is the one current while the canvas paints.
            impl.sceneView = SceneView::Create(impl.window, noGl);
            if (!impl.sceneView) noGl = "no OpenGL context: " + noGl;
        }
    }
    if (!noGl.empty()) Log::Warning("3D view: " + noGl + "; the canvas is drawn alone");
    else if (!wantGl)
        Log::Info(std::string("3D view: off, as the render driver '") + askedDriver + "' was asked for");
    SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_BLEND);
    // Typed characters arrive as text events only while text input is on.
    SDL_StartTextInput();
    platform->painter = std::make_unique<Painter>(impl.renderer);
    platform->painter->SetPictureLimit(options.pictureLimit);
    // Both updates need the window and the renderer. They run before the log line below, which
    // prints the pixel size and the rate.
    platform->UpdatePixelSize();
    platform->UpdateRefresh();

    SDL_RendererInfo info;
    // Asks the renderer what it was granted, as vsync may have been requested and not given.
    const bool vsync = options.vsync && SDL_GetRendererInfo(impl.renderer, &info) == 0 &&
                       (info.flags & SDL_RENDERER_PRESENTVSYNC);
    const glm::ivec2 pixels = impl.screen.size;
    // The rate is worked back from the pacer's interval: 1/60 s gives 60. Rounding hides the error
    // of the division.
    Log::Info("Window: " + std::to_string(pixels.x) + " x " + std::to_string(pixels.y) + " pixels on display " +
              std::to_string(place.display) + (place.fullScreen ? ", full screen" : "") + ", renderer '" +
              platform->RendererName() + "', " + (vsync ? "vsync" : "paced") + " at " +
              std::to_string(static_cast<int>(std::lround(1.0 / platform->pacer.Interval()))) + " Hz");
    return platform;
}

// Takes things down in the reverse order of their making. It must cope with null members, since
// Open also ends here when it fails.
DesktopPlatform::~DesktopPlatform() {
    if (&Platform::Platform::Current() == this) Platform::Platform::SetCurrent(nullptr);
    std::vector<Impl::Capture> left;
    // A done callback may ask for another capture; walking a separate vector keeps that from
    // invalidating the loop.
    left.swap(impl->captures);
    for (Impl::Capture& capture : left) {
        Log::Error("Screenshot: the window closed before '" + capture.file.string() + "' was painted; it is not written");
        if (capture.done) capture.done(false);
    }
    // Destroying a renderer frees its textures, so the painter has to release its own first; the
    // renderer and the scene view in turn go before the window they draw in.
    painter.reset();
    impl->sceneView.reset();
    if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
    if (impl->window) SDL_DestroyWindow(impl->window);
    // SDL counts the starts of each subsystem, so audio is stopped only if this object started it.
    if (impl->audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Only an instance that started the video subsystem reaches here (Open returns it or drops it).
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    windowOpen = false;
}

UI::IScreen& DesktopPlatform::Screen() { return impl->screen; }

void DesktopPlatform::ApplyCursor(Input::CursorLockMode mode, bool visible) {
    if (!impl->window) return;
    const bool locked = mode == Input::CursorLockMode::Locked;
    // Turning relative mode off is not reported when it fails; only a lock that was asked for and
    // refused is.
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked)
        Log::Warning("Cursor: the mouse cannot be locked here (" + SdlError() + "); it stays free");
    SDL_SetWindowGrab(impl->window, mode == Input::CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    // A locked pointer stays hidden even when visible is true.
    SDL_ShowCursor(visible && !locked ? SDL_ENABLE : SDL_DISABLE);
}

// SDL's window ids start at 1, so 0 stands for no window.
uint32_t DesktopPlatform::WindowId() const { return impl->window ? SDL_GetWindowID(impl->window) : 0; }

const SceneView* DesktopPlatform::View3D() const { return impl->sceneView.get(); }

// Gives "none" instead of failing, so that the result can be compared and logged at any time.
std::string DesktopPlatform::RendererName() const {
    SDL_RendererInfo info;
    if (!impl->renderer || SDL_GetRendererInfo(impl->renderer, &info) != 0 || !info.name) return "none";
    return info.name;
}

// Reads the size in window units, which mouse positions use, and in pixels, which painting uses.
// On a display with scale 2, a window of 800 x 600 units has 1600 x 1200 pixels.
void DesktopPlatform::UpdatePixelSize() {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(impl->window, &ww, &wh);
    if (SDL_GetRendererOutputSize(impl->renderer, &pw, &ph) != 0) {
        // Without an output size, one unit is taken as one pixel.
        pw = ww;
        ph = wh;
    }
    WindowView& view = impl->events.View();
    // Held to at least 1, so that a ratio of the two sizes never divides by zero.
    view.windowSize = glm::ivec2(std::max(1, ww), std::max(1, wh));
    view.pixelSize = glm::ivec2(std::max(1, pw), std::max(1, ph));
    impl->screen.size = view.pixelSize;
}

// Sets the pacer from the display the window is on: 144 Hz gives an interval of about 6.9 ms. SDL
// reports a rate of 0 when it does not know it, and the default applies then.
void DesktopPlatform::UpdateRefresh() {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(impl->window);
    int refresh = kDefaultRefresh;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) refresh = mode.refresh_rate;
    pacer.SetInterval(1.0 / refresh);
}

void DesktopPlatform::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) impl->events.Handle(event);
    // Asked once the queue is empty, so a burst of resize events while the user drags an edge
    // costs one update.
    if (impl->events.TakeResized()) UpdatePixelSize();
    if (impl->events.TakeMoved()) UpdateRefresh();
    // The pictures and texts are made again as the next Paint needs them.
    if (impl->events.TakeTexturesLost()) painter->DropTextures();
}

bool DesktopPlatform::QuitRequested() const { return impl->events.QuitRequested(); }

void DesktopPlatform::Present(const UI::DrawList& list) {
    // The 3D view first, under the canvas; without one (or without a camera) the painter clears.
    bool drawn3d = false;
    if (impl->sceneView) {
        if (const World* world = World::Current()) {
            // SDL gathers its draw commands and sends them later. What is pending must reach
            // OpenGL before the scene view draws with calls of its own, or the order of painting
            // would change.
            SDL_RenderFlush(impl->renderer);
            drawn3d = impl->sceneView->Draw(*world, painter->Background());
        }
    }
    // The painter's clear would wipe out the 3D picture, so it is left out when one was drawn.
    painter->Paint(list, !drawn3d);
    if (overlay) overlay(impl->renderer);
    std::vector<Impl::Capture> due;
    // Emptied before the callbacks run: a capture requested by one of them waits for the next
    // Present.
    due.swap(impl->captures);
    for (Impl::Capture& capture : due) {
        std::string error;
        // Done after the overlay, so that it is in the picture, and before SDL_RenderPresent,
        // after which the back buffer's content is no longer defined.
        const bool saved = SavePng(impl->renderer, capture.file, error);
        if (!saved) Log::Error("Screenshot: '" + capture.file.string() + "' could not be written: " + error);
        if (capture.done) capture.done(saved);
    }
    SDL_RenderPresent(impl->renderer);
}

// True means queued, not written; the outcome reaches done during a later Present, or false does
// when the window closes first. Several requests for one frame are each written, in the order they
// were made.
bool DesktopPlatform::CaptureScreenshot(const std::filesystem::path& file, Platform::CaptureDone done) {
    impl->captures.push_back(Impl::Capture{file, std::move(done)});
    return true;
}

bool DesktopPlatform::OpenAudioDevice() {
    // Repeated calls must not start the subsystem again, since the destructor stops it once.
    if (impl->audioStarted) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        impl->audioStarted = true;
        const char* driver = SDL_GetCurrentAudioDriver();
        Log::Info(std::string("Sound: audio driver '") + (driver ? driver : "?") + "'");
        return true;
    }
    // Copied now, because the second attempt can replace SDL's error text.
    const std::string why = SdlError();
    // No sound device: the dummy driver plays into nothing, so sound still keeps its time.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        impl->audioStarted = true;
        Log::Warning("Sound: no sound device (" + why + "); sounds play silently");
        return true;
    }
    Log::Warning("Sound: no sound device (" + why + "), not even a silent one (" + SdlError() + "); the game is silent");
    return false;
}

std::vector<DisplayMode> DesktopPlatform::DisplayModes() const {
    std::vector<DisplayMode> modes;
    const int display = SDL_GetWindowDisplayIndex(impl->window);
    // An unknown display is turned into a negative count, so both failures share the branch below.
    const int count = display >= 0 ? SDL_GetNumDisplayModes(display) : -1;
    if (count < 0) {
        Log::Warning("Window: the display modes cannot be listed (" + SdlError() + ")");
        return modes;
    }
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        // A mode that cannot be read is left out, so the list can be shorter than count. SDL may
        // give one size several times, at different refresh rates.
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

// Changes between full screen and a window at run time. Each SDL call is checked before the next,
// and the sizes and the pacing are updated only after success.
bool DesktopPlatform::SetDisplayMode(int width, int height, bool fullScreen) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0) {
        Log::Warning("Window: the screen size " + size + " is refused");
        return false;
    }
    if (fullScreen) {
        const int display = SDL_GetWindowDisplayIndex(impl->window);
        // The format and refresh rate stay zero, which leaves them to SDL. It looks for a mode at
        // least as large as the one wanted and gives null when there is none.
        SDL_DisplayMode wanted{};
        wanted.w = width;
        wanted.h = height;
        SDL_DisplayMode closest;
        // The order counts: the window's display mode is set first, because SDL_WINDOW_FULLSCREEN
        // switches the display to that mode.
        if (display < 0 || !SDL_GetClosestDisplayMode(display, &wanted, &closest) ||
            SDL_SetWindowDisplayMode(impl->window, &closest) != 0 ||
            SDL_SetWindowFullscreen(impl->window, SDL_WINDOW_FULLSCREEN) != 0) {
            Log::Warning("Window: full screen at " + size + " failed (" + SdlError() + ")");
            return false;
        }
    } else {
        if (SDL_SetWindowFullscreen(impl->window, 0) != 0) {
            Log::Warning("Window: leaving full screen failed (" + SdlError() + ")");
            return false;
        }
        // Full screen is left before this, so the size applies to the window itself. A size
        // outside the limits is held to them, not refused.
        SDL_SetWindowSize(impl->window, std::clamp(width, WindowSettings::MinSize, WindowSettings::MaxSize),
                          std::clamp(height, WindowSettings::MinSize, WindowSettings::MaxSize));
    }
    // Done at once, so a caller sees the new size without waiting for PollEvents.
    UpdatePixelSize();
    UpdateRefresh();
    return true;
}

WindowSettings DesktopPlatform::CurrentSettings() const {
    // What cannot be read from the window now keeps the value it was opened with.
    WindowSettings settings = impl->opened;
    const Uint32 flags = SDL_GetWindowFlags(impl->window);
    // SDL's desktop full-screen flag includes this bit, so the test catches both kinds of full
    // screen.
    settings.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    const int display = SDL_GetWindowDisplayIndex(impl->window);
    if (display >= 0) settings.display = display;
    // A full-screen, maximised or minimised window keeps the windowed size and place it came from.
    if (!(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) {
        int w = 0, h = 0, x = 0, y = 0;
        SDL_GetWindowSize(impl->window, &w, &h);
        SDL_GetWindowPosition(impl->window, &x, &y);
        settings.width = std::clamp(w, WindowSettings::MinSize, WindowSettings::MaxSize);
        settings.height = std::clamp(h, WindowSettings::MinSize, WindowSettings::MaxSize);
        settings.position = glm::ivec2(x, y);
    }
    return settings;
}

} // namespace Engine::Desktop
