#include "content/scenes/MapEntitySimple.h"

#include "engine/Log.h"

#include <limits>
#include <utility>

namespace Qorv {

MapEntitySimple::MapEntitySimple(std::string scenePath) {
    path = std::move(scenePath);
    // Always a battle map, with no location of its own.
    isBattle = true;
    mapType = Qorv::MapType::Battle;
    location.clear();
    Engine::Log::Warning("Create map: " + path);
}

} // namespace Qorv
