#pragma once

#include "engine/ui/Rect.h"

namespace Engine::UI {

/// The screen the canvases cover, as the platform back end reports it. Pixels, origin at the
/// bottom-left corner, y up.
class IScreen {
public:
    virtual ~IScreen() = default;
    /// Width in pixels.
    virtual int Width() const = 0;
    /// Height in pixels.
    virtual int Height() const = 0;
    /// The part of the screen not covered by notches and system bars, in pixels.
    virtual Rect SafeArea() const = 0;
};

/// A screen set by the program or a test: no window behind it.
class HeadlessScreen final : public IScreen {
public:
    /// A portrait phone screen of 1080 x 1920 with the whole screen safe.
    HeadlessScreen() = default;
    int Width() const override { return width; }
    int Height() const override { return height; }
    Rect SafeArea() const override;
    /// Sets the size; a size below 1 pixel counts as 1. The safe area stays as set (whole screen
    /// unless SetSafeArea was called).
    void SetSize(int w, int h);
    /// Sets the safe area; it is clamped to the screen.
    void SetSafeArea(Rect area);
    /// Back to 1080 x 1920, all safe.
    void Reset();

private:
    int width = 1080;
    int height = 1920;
    // Unset: the whole screen is safe, whatever its size.
    bool hasSafeArea = false;
    Rect safeArea;
};

/// The one screen of the program: a headless one until the window back end installs its own.
class Screen {
public:
    /// The current screen (never null).
    static IScreen& Current();
    /// Installs a screen (not owned; nullptr goes back to the headless one).
    static void SetCurrent(IScreen* screen);
    /// The built-in headless screen (tests and the headless program set its size).
    static HeadlessScreen& Headless();
    /// Shortcuts of the current screen.
    static int Width() { return Current().Width(); }
    static int Height() { return Current().Height(); }
    static Rect SafeArea() { return Current().SafeArea(); }
};

} // namespace Engine::UI
