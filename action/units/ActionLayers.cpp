/*
 * Resolves layer names to numbers and masks through the engine's table. Both lookups name the
 * action layers first, so they do not depend on an earlier registration call.
 */
#include "action/units/ActionLayers.h"

#include "engine/physics/LayerMask.h"

#include <array>
#include <string>
#include <utility>

namespace Qorv {

void NameActionLayers() {
    // Layers 0..7 are the engine's own; the action scenes name 8..15.
    static constexpr std::array<std::pair<std::string_view, int>, 8> layers{{
        {"Player", 8}, {"Unit_Enemy", 9}, {"LocalPlayer", 10}, {"RemotePlayer", 11}, {"PlayerObstacle", 12},
        {"ParallelWorld", 13}, {"Parallel", 14}, {"Unit_Ally", 15},
    }};
    // A number that already has a name keeps it, and the name listed here is then not added for
    // it.
    for (const auto& [name, number] : layers)
        if (Engine::LayerMask::LayerToName(number).empty()) Engine::LayerMask::SetLayerName(number, std::string(name));
}

int NameToLayer(std::string_view name) {
    NameActionLayers();
    return Engine::LayerMask::NameToLayer(name);
}

Engine::LayerMask LayerMaskOf(std::initializer_list<std::string_view> names) {
    NameActionLayers();
    return Engine::LayerMask::GetMask(names);
}

} // namespace Qorv
