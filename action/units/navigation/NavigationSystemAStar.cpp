/*
 * Answers each path query with no path, by an empty list or -1, and leaves point snapping to the
 * mesh service's static NearestWalkable, which needs no instance.
 */
#include "action/units/navigation/NavigationSystemAStar.h"

#include "action/units/navigation/NavigationSystemNavMesh.h"

namespace Qorv {

std::vector<glm::vec3> NavigationSystemAStar::GetWay(glm::vec3, glm::vec3, IAI*) { return {}; }

int NavigationSystemAStar::GetWayNonAlloc(glm::vec3, glm::vec3, IAI*, std::span<glm::vec3>) { return -1; }

glm::vec3 NavigationSystemAStar::GetPoint(glm::vec3 point) { return NavigationSystemNavMesh::NearestWalkable(point); }

} // namespace Qorv
