#pragma once

#include "engine/ui/HeadlessScreen.h"
#include "engine/ui/IScreen.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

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
