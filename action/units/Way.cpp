#include "action/units/Way.h"

#include "engine/SceneObject.h"

namespace Qorv {

const std::vector<Engine::Ref<Waypoint>>& Way::Waypoints() {
    if (!waypoints.empty()) return waypoints;
    Engine::SceneObject* object = Owner();
    for (Waypoint* found : object->GetComponentsInChildren<Waypoint>()) waypoints.emplace_back(found);
    if (waypoints.empty()) {
        for (Engine::SceneObject* child : object->Children()) {
            Waypoint* waypoint = child->GetComponent<Waypoint>();
            if (!waypoint) waypoint = child->AddComponent<Waypoint>();
            // A child whose destruction is running takes no new component.
            if (!waypoint) continue;
            // On a child that has never been active the waypoint is not created yet: it would
            // hold the origin until then, so it takes where the child stands now.
            if (!waypoint->HasPosition()) waypoint->SetPosition(child->Position());
            waypoints.emplace_back(waypoint);
        }
    }
    for (size_t i = 0; i < waypoints.size(); ++i) waypoints[i]->SetIndex(static_cast<int>(i));
    return waypoints;
}

Waypoint* Way::GetNear(glm::vec3 position) {
    Waypoint* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Engine::Ref<Waypoint>& entry : Waypoints()) {
        Waypoint* waypoint = entry.Get();
        if (!waypoint) continue;
        const float distance = glm::distance(waypoint->Position(), position);
        // Strictly nearer only: among equal distances the earlier waypoint stays.
        if (!nearest || distance < nearestDistance) {
            nearest = waypoint;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int Way::GetNearIndex(glm::vec3 position) {
    const Waypoint* nearest = GetNear(position);
    return nearest ? nearest->Index() : 0;
}

std::string Way::ToString() { return Name() + "(" + std::to_string(Waypoints().size()) + ")"; }

} // namespace Qorv
