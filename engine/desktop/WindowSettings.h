#pragma once

#include "engine/desktop/DisplayArea.h"
#include "engine/desktop/WindowPlacement.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ISettingsStore;
}

namespace Engine::Desktop {

/// Where the window opens: kept in the stored settings with the player's other settings, under
/// "desktop.windowWidth", "desktop.windowHeight", "desktop.windowX", "desktop.windowY",
/// "desktop.fullScreen" (0 or 1) and "desktop.display" (0 is the first display).
struct WindowSettings {
    /// The size of a window of the stored settings when none is stored: a portrait phone screen's
    /// proportions at half of 1080 x 1920.
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    /// Sizes outside these are not kept.
    static constexpr int MinSize = 160;
    static constexpr int MaxSize = 16384;

    int width = DefaultWidth;
    int height = DefaultHeight;
    /// The top-left corner on the desktop; none: centred on the display.
    std::optional<glm::ivec2> position;
    bool fullScreen = false;
    int display = 0;

    /// Reads the settings; a stored value out of range is reported and its default taken.
    static WindowSettings Load(const ISettingsStore& store);
    /// Writes them (the store flushes them with the rest).
    void Save(ISettingsStore& store) const;
    bool operator==(const WindowSettings&) const = default;
};

/// Places a window: on the stored display when it still exists, else the first; no larger than
/// the display's usable area (shrunk keeping its proportions); at the stored position when the
/// window's top edge is then still reachable on that display, else centred on it. Without any
/// display it keeps the stored size at the origin.
WindowPlacement PlaceWindow(const WindowSettings& settings, const std::vector<DisplayArea>& displays);

} // namespace Engine::Desktop
