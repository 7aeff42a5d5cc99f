/*
 * Fixes a waypoint's stored position at the moment the component is created.
 */
#include "action/units/Waypoint.h"

#include "engine/SceneObject.h"

namespace Qorv {

void Waypoint::OnCreated() { SetPosition(Owner()->Position()); }

} // namespace Qorv
