/*
 * Walks an agent along the corners of a stored path. SetDestination keeps the path and the first
 * corner to head for; OnFrame then works out a speed, spends the frame's travel corner by corner,
 * writes the result through PlaceFeet and turns the object last. Feet and PlaceFeet convert
 * between the object's position and the agent's feet, so the path code works in feet positions
 * throughout.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

glm::vec3 NavMeshAgent::Feet() const {
    // With updatePosition off the object no longer tells where the agent is, so the last placed
    // feet do. Before any PlaceFeet the object's position serves.
    if (!updatePosition && hasSimulatedFeet) return simulatedFeet;
    return Owner()->Position() - glm::vec3(0.0f, baseOffset, 0.0f);
}

void NavMeshAgent::PlaceFeet(glm::vec3 feet) {
    simulatedFeet = feet;
    hasSimulatedFeet = true;
    if (updatePosition) Owner()->SetPosition(feet + glm::vec3(0.0f, baseOffset, 0.0f));
}

bool NavMeshAgent::CalculatePath(glm::vec3 destinationPoint, NavMeshPath& result) const {
    const NavMeshData* mesh = NavMesh::Active();
    if (!mesh) {
        result.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(Feet(), destinationPoint, areaMask, result);
}

bool NavMeshAgent::SetDestination(glm::vec3 destinationPoint) {
    NavMeshPath found;
    if (!CalculatePath(destinationPoint, found)) return false;
    currentPath = std::move(found);
    // Corner 0 is where the agent stands (taken to the mesh).
    nextCorner = currentPath.Corners().size() > 1 ? 1 : 0;
    target = destinationPoint;
    return true;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    const NavMeshData* mesh = NavMesh::Active();
    glm::vec3 onMesh{0.0f};
    if (!mesh || !mesh->FindClosestPoint(position, onMesh)) return false;
    ResetPath();
    PlaceFeet(onMesh);
    return true;
}

void NavMeshAgent::ResetPath() {
    currentPath.ClearCorners();
    nextCorner = 0;
    currentVelocity = glm::vec3(0.0f);
}

float NavMeshAgent::remainingDistance() const {
    const auto& corners = currentPath.Corners();
    if (nextCorner >= corners.size()) return 0.0f;
    float distance = glm::length(corners[nextCorner] - Feet());
    // With the feet 2 from the next corner and later legs of 3 and 4, the result is 2 + 3 + 4 = 9.
    for (size_t i = nextCorner + 1; i < corners.size(); ++i) distance += glm::length(corners[i] - corners[i - 1]);
    return distance;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
    const auto& corners = currentPath.Corners();
    return nextCorner < corners.size() ? corners[nextCorner] : Feet();
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavMeshData* mesh = NavMesh::Active();
    glm::vec3 onMesh{0.0f};
    return mesh && mesh->FindClosestPoint(Feet(), onMesh);
}

void NavMeshAgent::OnFrame() {
    const auto& corners = currentPath.Corners();
    if (corners.empty() || isStopped) {
        // Clearing the velocity makes an agent that is let go again speed up from rest.
        currentVelocity = glm::vec3(0.0f);
        return;
    }
    const float dt = static_cast<float>(Time::DeltaTime());
    glm::vec3 feet = Feet();
    const float left = remainingDistance() - std::max(stoppingDistance, 0.0f);
    if (left <= 0.0f || dt <= 0.0f || !Finite(feet)) {
        currentVelocity = glm::vec3(0.0f);
        return;
    }

    // Speed: up by acceleration towards speed; with braking, no faster than lets it stop in time.
    const float topSpeed = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
    const float accel = std::isfinite(acceleration) ? std::max(acceleration, 0.0f) : 0.0f;
    float wanted = topSpeed;
    // The cap follows from v * v = 2 * a * d. With acceleration 8 and 0.25 left it is sqrt(4) = 2;
    // with 1 left it is 4, above the default speed of 3.5, so braking has not begun.
    if (autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * accel * left));
    const float now = glm::length(currentVelocity);
    // Only speeding up is gradual; a lower wanted speed applies at once.
    const float moving = std::min(wanted, now + accel * dt);

    // Walk that far along the corners, never past the stopping distance.
    float travel = std::min(moving * dt, left);
    glm::vec3 heading{0.0f};
    // One frame may pass several corners: with travel 1.0 and a corner 0.4 away, the feet land on
    // it and 0.6 is spent towards the next.
    while (travel > 0.0f && nextCorner < corners.size()) {
        const glm::vec3 toCorner = corners[nextCorner] - feet;
        const float gap = glm::length(toCorner);
        // A corner right at the feet keeps the earlier heading, which avoids a division by zero.
        if (gap > 0.0f) heading = toCorner / gap;
        if (gap <= travel) {
            feet = corners[nextCorner];
            travel -= gap;
            // The index stays on the last corner, so steeringTarget() goes on giving the path's
            // end.
            if (nextCorner + 1 >= corners.size()) break;
            ++nextCorner;
        } else {
            feet += heading * travel;
            travel = 0.0f;
        }
    }
    // The length of this vector is the speed the next frame accelerates from, so it uses moving
    // even when travel was cut short by left.
    currentVelocity = heading * moving;
    PlaceFeet(feet);

    // Height is left out, so a slope does not tilt the object.
    const glm::vec2 flat(heading.x, heading.z);
    if (updateRotation && glm::length(flat) > 1e-4f && std::isfinite(angularSpeed)) {
        // Objects look along +Z: turn about +Y towards the heading, at most angularSpeed this frame.
        const glm::quat facing = glm::angleAxis(std::atan2(flat.x, flat.y), glm::vec3(0.0f, 1.0f, 0.0f));
        const glm::quat current = Owner()->Rotation();
        // The turn between the two, the short way round (q and -q are the same rotation).
        const float cosHalf = std::min(std::abs(glm::dot(current, facing)), 1.0f);
        // For unit quaternions the dot product is the cosine of half the angle, hence the
        // doubling. The cap at 1 keeps rounding from making acos return NaN.
        const float angle = glm::degrees(2.0f * std::acos(cosHalf));
        const float step = std::max(angularSpeed, 0.0f) * dt;
        // With 90 degrees to turn, angularSpeed 120 and dt 0.05, step is 6 and slerp covers 6/90
        // of the way. A turn that fits in one step lands exactly on facing, which also keeps a
        // zero angle out of the division.
        Owner()->SetRotation(angle <= step || angle <= 0.0f ? facing : glm::slerp(current, facing, step / angle));
    }
}

} // namespace Engine
