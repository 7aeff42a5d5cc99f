#pragma once

#include "engine/physics/LayerMask.h"

#include <initializer_list>
#include <string_view>

namespace Qorv {

/// Names the physics layers the action scenes use ("Player" 8, "Unit_Enemy" 9, "LocalPlayer" 10,
/// "RemotePlayer" 11, "PlayerObstacle" 12, "ParallelWorld" 13, "Parallel" 14, "Unit_Ally" 15) in
/// the engine's layer table, where those layers have no name yet. The action components'
/// registration does it; calling it again changes nothing.
void NameActionLayers();

/// The number of a physics layer by its name (the engine's table, with the action layers named),
/// or -1 for a name no layer has.
int NameToLayer(std::string_view name);

/// The mask of the named layers, the action layers named first (Engine::LayerMask::GetMask).
Engine::LayerMask LayerMaskOf(std::initializer_list<std::string_view> names);

} // namespace Qorv
