/*
 * Holds the installed screen pointer and falls back to a headless screen, built on first use, when
 * none is set.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Engine::UI {

namespace {
IScreen* installed = nullptr;
} // namespace

IScreen& Screen::Current() { return installed ? *installed : Headless(); }

void Screen::SetCurrent(IScreen* screen) { installed = screen; }

HeadlessScreen& Screen::Headless() {
    static HeadlessScreen screen;
    return screen;
}

} // namespace Engine::UI
