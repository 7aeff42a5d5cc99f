/*
 * Tests the kind of the first map in a message; a null map gives false before MapType is called.
 */
#include "action/weapons/MapChecks.h"

#include "core/contracts/IMapEntity.h"

namespace Qorv::MapChecks {

bool HangarLoaded(const MessageParameters& parameters) {
    const IMapEntity* map = ExtensionMethods::Get<IMapEntity*>(parameters, 0);
    return map && map->MapType() == MapType::Hangar;
}

} // namespace Qorv::MapChecks
