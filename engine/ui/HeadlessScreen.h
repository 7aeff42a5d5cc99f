#pragma once

#include "engine/ui/IScreen.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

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

} // namespace Engine::UI
