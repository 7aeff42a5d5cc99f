#pragma once

#include "ui/options/HeadlessDisplayModes.h"
#include "ui/options/IDisplayModes.h"

namespace Qorv::UI {

/// The display modes of the program: those installed, else the window's while the program runs
/// in one (the desktop back end is the current platform), else the headless ones.
class DisplayModes {
public:
    /// The display modes in use (never null).
    static IDisplayModes& Current();
    /// Installs display modes (not owned); nullptr goes back to the headless ones.
    static void SetCurrent(IDisplayModes* modes);
    /// The built-in headless display modes.
    static HeadlessDisplayModes& Headless();
};

} // namespace Qorv::UI
