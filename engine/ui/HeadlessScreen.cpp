/*
 * Reports a size and safe area set by hand; the area is stored uncut and intersected with the
 * current size on each read, so it follows later size changes.
 */
#include "engine/ui/HeadlessScreen.h"

#include <algorithm>

namespace Engine::UI {

Rect HeadlessScreen::SafeArea() const {
    const Rect whole(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    return hasSafeArea ? safeArea.Intersect(whole) : whole;
}

void HeadlessScreen::SetSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

void HeadlessScreen::SetSafeArea(Rect area) {
    hasSafeArea = true;
    safeArea = area;
}

void HeadlessScreen::Reset() { *this = HeadlessScreen(); }

} // namespace Engine::UI
