#include "action/units/ActionLayers.h"

#include <array>
#include <utility>

namespace Qorv {

int NameToLayer(std::string_view name) {
    // The engine's own layers first (0..7), then the layers of the action scenes.
    static constexpr std::array<std::pair<std::string_view, int>, 13> layers{{
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
        {"Player", 8}, {"Unit_Enemy", 9}, {"LocalPlayer", 10}, {"RemotePlayer", 11}, {"PlayerObstacle", 12},
        {"ParallelWorld", 13}, {"Parallel", 14}, {"Unit_Ally", 15},
    }};
    for (const auto& [layerName, number] : layers)
        if (layerName == name) return number;
    return -1;
}

} // namespace Qorv
