/*
 * Carries a window's placement from one run to the next. Load builds settings from stored
 * integers, Save writes them back, and PlaceWindow fits them to the displays of this run. It
 * returns the result with a note of what it changed and leaves the store alone. Its steps depend
 * on each other: the display limits the size, and the final size decides the centre.
 */
#include "engine/desktop/WindowSettings.h"

#include "engine/ISettingsStore.h"
#include "engine/Log.h"
#include "engine/desktop/DisplayArea.h"
#include "engine/desktop/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace Engine::Desktop {

namespace {

// Stored values are found by these exact strings, so a renamed key makes an existing value read as
// its default.
constexpr const char* kWidth = "desktop.windowWidth";
constexpr const char* kHeight = "desktop.windowHeight";
constexpr const char* kX = "desktop.windowX";
constexpr const char* kY = "desktop.windowY";
constexpr const char* kFullScreen = "desktop.fullScreen";
constexpr const char* kDisplay = "desktop.display";

// Pixels of the window's top edge that must lie on its display for a stored position to be kept:
// enough to grab the title bar.
constexpr int kReachable = 48;

// A value out of range gives the fallback instead of the nearer limit: a stored width of 100 loads
// as 540, not 160. Both limits are accepted.
int ReadInt(const ISettingsStore& store, const char* key, int fallback, int lo, int hi) {
    if (!store.HasKey(key)) return fallback;
    const int value = store.GetInt(key, fallback);
    if (value < lo || value > hi) {
        Log::Warning(std::string("Window: the stored setting '") + key + "' is " + std::to_string(value) +
                     ", outside " + std::to_string(lo) + " to " + std::to_string(hi) + "; " +
                     std::to_string(fallback) + " is taken");
        return fallback;
    }
    return value;
}

} // namespace

WindowSettings WindowSettings::Load(const ISettingsStore& store) {
    WindowSettings s;
    s.width = ReadInt(store, kWidth, DefaultWidth, MinSize, MaxSize);
    s.height = ReadInt(store, kHeight, DefaultHeight, MinSize, MaxSize);
    // One coordinate alone leaves the position unset. The pair has no range check here, since
    // PlaceWindow judges it against the displays.
    if (store.HasKey(kX) && store.HasKey(kY)) s.position = glm::ivec2(store.GetInt(kX), store.GetInt(kY));
    s.fullScreen = ReadInt(store, kFullScreen, 0, 0, 1) == 1;
    s.display = ReadInt(store, kDisplay, 0, 0, 63);
    return s;
}

void WindowSettings::Save(ISettingsStore& store) const {
    // Only what differs is written: an unchanged window makes no flush at quit.
    const auto put = [&store](const char* key, int value) {
        // The fallback passed here differs from value, so getting it back counts as a change and
        // the key is written.
        if (!store.HasKey(key) || store.GetInt(key, value + 1) != value) store.SetInt(key, value);
    };
    put(kWidth, width);
    put(kHeight, height);
    if (position) {
        put(kX, position->x);
        put(kY, position->y);
    }
    put(kFullScreen, fullScreen ? 1 : 0);
    put(kDisplay, display);
}

WindowPlacement PlaceWindow(const WindowSettings& settings, const std::vector<DisplayArea>& displays) {
    WindowPlacement place;
    place.fullScreen = settings.fullScreen;
    place.size = glm::ivec2(settings.width, settings.height);
    if (displays.empty()) {
        place.position = settings.position.value_or(glm::ivec2(0));
        return place;
    }
    place.display = settings.display;
    if (place.display < 0 || place.display >= static_cast<int>(displays.size())) {
        place.note = "display " + std::to_string(settings.display) + " is not there; the first display is taken";
        place.display = 0;
    }
    const DisplayArea& area = displays[static_cast<size_t>(place.display)];
    if (area.size.x > 0 && area.size.y > 0 && (place.size.x > area.size.x || place.size.y > area.size.y)) {
        // The smaller ratio makes both sides fit: 540 x 960 on 1280 x 720 gives 0.75, so 405 x
        // 720. Rounding down stays within the area, and the minimum of 1 keeps a side from
        // vanishing.
        const double fit = std::min(static_cast<double>(area.size.x) / place.size.x,
                                    static_cast<double>(area.size.y) / place.size.y);
        const glm::ivec2 before = place.size;
        place.size = glm::max(glm::ivec2(static_cast<int>(std::floor(place.size.x * fit)),
                                         static_cast<int>(std::floor(place.size.y * fit))),
                              glm::ivec2(1));
        if (!place.note.empty()) place.note += "; ";
        place.note += std::to_string(before.x) + " x " + std::to_string(before.y) + " does not fit the display; " +
                      std::to_string(place.size.x) + " x " + std::to_string(place.size.y) + " is taken";
    }
    const glm::ivec2 centred = area.position + (area.size - place.size) / 2;
    place.position = centred;
    // A note at this point means the display or the size has changed, and the window then stays
    // centred.
    if (settings.position && place.note.empty()) {
        const glm::ivec2 p = *settings.position;
        // The top edge's part on the display, and the top edge itself within the display's height.
        const int visible = std::min(p.x + place.size.x, area.position.x + area.size.x) - std::max(p.x, area.position.x);
        const bool topInside = p.y >= area.position.y && p.y < area.position.y + area.size.y - kReachable;
        // On a display starting at x 0, a window 540 wide at x -500 shows 40 pixels of its top
        // edge, fewer than 48, and is centred.
        if (visible >= kReachable && topInside) place.position = p;
        else place.note = "the stored position is off the display; the window is centred";
    }
    return place;
}

} // namespace Engine::Desktop
