/*
 * Picks the display modes anew on each call: installed ones first, then one shared window object
 * while the desktop platform is current, else one shared headless object. Clearing the installed
 * pointer with null therefore brings back the window's modes when there is a window.
 */
#include "ui/options/DisplayModes.h"
#include "ui/options/IDisplayModes.h"
#include "ui/options/HeadlessDisplayModes.h"
#include "ui/options/WindowDisplayModes.h"

#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace Qorv::UI {

namespace {

Engine::Desktop::DesktopPlatform* Window() {
    return dynamic_cast<Engine::Desktop::DesktopPlatform*>(&Engine::Platform::Platform::Current());
}

// Returned by reference so that SetCurrent writes the pointer Current reads.
IDisplayModes*& Installed() {
    static IDisplayModes* modes = nullptr;
    return modes;
}

} // namespace

IDisplayModes& DisplayModes::Current() {
    if (IDisplayModes* modes = Installed()) return *modes;
    if (Window()) {
        static WindowDisplayModes windowModes;
        return windowModes;
    }
    return Headless();
}

void DisplayModes::SetCurrent(IDisplayModes* modes) { Installed() = modes; }

HeadlessDisplayModes& DisplayModes::Headless() {
    static HeadlessDisplayModes headless;
    return headless;
}

} // namespace Qorv::UI
